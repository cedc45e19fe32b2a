#!/usr/bin/env python3
"""Writes src/lib.rs of the corpus crate: about 400 protocol message types
deriving both traits, with the attribute families in roughly the proportions
an API-types crate has (renames and optional fields everywhere, some
flattening, a few untagged and tagged enums). Deterministic: the same text on
every run."""

import os
import random
import sys

# --ser-only: derive Serialize alone.
DERIVES = "Serialize" if "--ser-only" in sys.argv else "Serialize, Deserialize"

rng = random.Random(12)

AREAS = ["Workspace", "Document", "Session", "Account", "Billing", "Invoice", "Project", "Build", "Artifact",
         "Deploy", "Cluster", "Node", "Volume", "Network", "Policy", "Role", "Token", "Webhook", "Event", "Metric",
         "Alert", "Report", "Query", "Index", "Cache", "Queue", "Topic", "Stream", "Device", "Firmware"]
NOUNS = ["Params", "Result", "Options", "Info", "Summary", "Details", "Status", "Request", "Response", "Config",
         "Spec", "Entry", "Filter", "Change"]
FIELDS = ["id", "name", "display_name", "description", "created_at", "updated_at", "owner_id", "version", "labels",
          "tags", "enabled", "priority", "count", "limit", "offset", "cursor", "region", "zone", "url", "path",
          "checksum", "size_bytes", "retries", "timeout_ms", "message", "reason", "code", "kind", "parent_id",
          "etag", "revision", "state", "progress", "weight", "score", "email", "locale", "expires_at"]
SCALARS = ["String", "u32", "u64", "i64", "bool", "f64", "u16", "i32"]
CASES = ["camelCase", "camelCase", "camelCase", "snake_case", "PascalCase", "kebab-case", "SCREAMING_SNAKE_CASE"]
VARIANT_CASES = ["snake_case", "lowercase", "camelCase", "SCREAMING_SNAKE_CASE", "kebab-case"]
VARIANTS = ["Pending", "Running", "Succeeded", "Failed", "Cancelled", "Unknown", "Active", "Inactive", "Archived",
            "Deleted", "Created", "Updated", "Queued", "Paused", "Degraded", "Healthy"]

out = []
names = []  # struct names usable as field types
flattenable = []  # structs with named fields, no tag
enums = []


def uniq(base, taken=set()):
    name = base
    n = 2
    while name in taken:
        name = f"{base}{n}"
        n += 1
    taken.add(name)
    return name


def field_type(depth=0):
    r = rng.random()
    if names and r < 0.22:
        return rng.choice(names)
    if enums and r < 0.32:
        return rng.choice(enums)
    if r < 0.42 and depth == 0:
        return f"Vec<{field_type(1)}>"
    if r < 0.47 and depth == 0:
        return f"std::collections::BTreeMap<String, {field_type(1)}>"
    return rng.choice(SCALARS)


def named_fields(indent, n, allow_flatten=True, vis="pub "):
    lines = []
    used = set()
    for _ in range(n):
        fname = rng.choice(FIELDS)
        while fname in used:
            fname = rng.choice(FIELDS) + "_" + str(len(used))
        used.add(fname)
        ty = field_type()
        attrs = []
        r = rng.random()
        if r < 0.45:
            ty = f"Option<{ty}>"
            attrs.append('skip_serializing_if = "Option::is_none"')
            if rng.random() < 0.5:
                attrs.append("default")
        elif r < 0.52 and ty.startswith("Vec<"):
            attrs.append('default, skip_serializing_if = "Vec::is_empty"')
        if rng.random() < 0.12:
            attrs.insert(0, f'rename = "{fname.replace("_", "")}"')
        if rng.random() < 0.03:
            attrs.append(f'alias = "{fname}_old"')
        if allow_flatten and flattenable and rng.random() < 0.04:
            ty = rng.choice(flattenable)
            attrs = ["flatten"]
        if rng.random() < 0.02:
            attrs = ["skip"]
            ty = "Option<u64>"
        doc = f"{indent}/// The {fname.replace('_', ' ')}.\n" if rng.random() < 0.3 else ""
        attr = f"{indent}#[vorle({', '.join(attrs)})]\n" if attrs else ""
        lines.append(f"{doc}{attr}{indent}{vis}{fname}: {ty},\n")
    return "".join(lines)


def emit_struct(name):
    cont = []
    if rng.random() < 0.75:
        cont.append(f'rename_all = "{rng.choice(CASES)}"')
    if rng.random() < 0.05:
        cont.append("deny_unknown_fields")
    has_flatten_ok = "deny_unknown_fields" not in cont
    body = named_fields("    ", rng.randint(2, 9), allow_flatten=has_flatten_ok)
    attr = f"#[vorle({', '.join(cont)})]\n" if cont else ""
    out.append(f"/// A {name} message.\n#[derive({DERIVES})]\n{attr}pub struct {name} {{\n{body}}}\n")
    names.append(name)
    if "flatten" not in body and "deny_unknown_fields" not in cont:
        flattenable.append(name)


def emit_newtype(name):
    ty = rng.choice(["String", "u64", "Vec<String>"])
    attr = "#[vorle(transparent)]\n" if rng.random() < 0.3 else ""
    out.append(f"#[derive({DERIVES})]\n{attr}pub struct {name}(pub {ty});\n")
    names.append(name)


def emit_unit_enum(name):
    vs = rng.sample(VARIANTS, rng.randint(3, 8))
    lines = ""
    for v in vs:
        if rng.random() < 0.1:
            lines += f'    #[vorle(rename = "{v.upper()}")]\n'
        lines += f"    {v},\n"
    out.append(f'#[derive({DERIVES})]\n'
               f'#[vorle(rename_all = "{rng.choice(VARIANT_CASES)}")]\npub enum {name} {{\n{lines}}}\n')
    enums.append(name)


def emit_data_enum(name, repr_):
    attrs = []
    if repr_ == "internal":
        attrs = [f'tag = "{rng.choice(["type", "op", "event"])}"']
    elif repr_ == "adjacent":
        attrs = ['tag = "t"', 'content = "c"']
    elif repr_ == "untagged":
        attrs = ["untagged"]
    attrs.append(f'rename_all = "{rng.choice(VARIANT_CASES)}"')
    vs = rng.sample(VARIANTS, rng.randint(2, 6))
    lines = ""
    for i, v in enumerate(vs):
        r = rng.random()
        if repr_ == "untagged" or r < 0.55:
            fields = named_fields("        ", rng.randint(1, 4), allow_flatten=False, vis="")
            lines += f"    {v} {{\n{fields}    }},\n"
        elif r < 0.85 and names:
            lines += f"    {v}({rng.choice(names)}),\n"
        else:
            lines += f"    {v},\n"
    out.append(f"#[derive({DERIVES})]\n#[vorle({', '.join(attrs)})]\npub enum {name} {{\n{lines}}}\n")


def emit_generic(name):
    out.append(f"#[derive({DERIVES})]\n#[vorle(rename_all = \"camelCase\")]\n"
               f"pub struct {name}<T> {{\n    pub items: Vec<T>,\n"
               f"    #[vorle(skip_serializing_if = \"Option::is_none\", default)]\n    pub next_cursor: Option<String>,\n"
               f"    pub total_count: u64,\n}}\n")


count = 0
while count < 400:
    name = uniq(rng.choice(AREAS) + rng.choice(NOUNS))
    r = rng.random()
    if r < 0.58:
        emit_struct(name)
    elif r < 0.66:
        emit_newtype(name)
    elif r < 0.80:
        emit_unit_enum(name)
    elif r < 0.88:
        emit_data_enum(name, "external")
    elif r < 0.93:
        emit_data_enum(name, "internal")
    elif r < 0.95:
        emit_data_enum(name, "adjacent")
    elif r < 0.98:
        emit_data_enum(name, "untagged")
    else:
        emit_generic(name)
    count += 1

header = '''//! Benchmark corpus: protocol message types deriving both traits, written by
//! gen.py. Which derive they use is chosen by the crate's features: `ours`,
//! `noop` (a derive that returns nothing) or `floor` (returns recorded text).
#![allow(dead_code)]

#[cfg(feature = "floor")]
use vorle_floor::{Deserialize, Serialize};
#[cfg(feature = "noop")]
use vorle_noop::{Deserialize, Serialize};
#[cfg(feature = "ours")]
use vorle_derive::{Deserialize, Serialize};

'''
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "src", "lib.rs")
os.makedirs(os.path.dirname(path), exist_ok=True)
with open(path, "w") as f:
    f.write(header + "\n".join(out))
print(f"{count} items written to {path}")
