//! The derives `Serialize` and `Deserialize` of the `vorle` serialization
//! library, with the helper attribute `#[vorle(...)]`. Use them through
//! `vorle` with its `derive` feature, which re-exports them; the attribute
//! language is described on each derive's page.
//!
//! Everything but the hand-over of tokens is done by the C++ core that the
//! build script compiles into this crate.

// This crate must stay on edition 2015: tokens it makes at the call site take
// its edition, and the generated code defines and calls a local `try!` macro,
// which later editions reserve as a keyword.
#![warn(missing_docs)]

extern crate proc_macro;

mod bridge;
#[cfg(feature = "timers")]
mod timers;
mod wire;

use proc_macro::TokenStream;

/// Derives `vorle::Serialize` for a struct or enum: how its values are
/// written to a serializer. `#[vorle(...)]` attributes on the item, its
/// variants and its fields change what is written, as the reference below
/// says, each key with what it does for this derive and for `Deserialize`.
///
#[doc = include_str!("attributes.md")]
#[proc_macro_derive(Serialize, attributes(vorle))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    expand(bridge::Derive::Serialize, input)
}

/// Derives `vorle::Deserialize` for a struct or enum: how its values are
/// read back from a deserializer. `#[vorle(...)]` attributes on the item, its
/// variants and its fields change what is read, as the reference below says,
/// each key with what it does for this derive and for `Serialize`.
///
// The same reference as on `Serialize`; its examples run as doc tests there.
#[cfg_attr(not(doctest), doc = include_str!("attributes.md"))]
#[proc_macro_derive(Deserialize, attributes(vorle))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    expand(bridge::Derive::Deserialize, input)
}

#[cfg(not(feature = "timers"))]
fn expand(derive: bridge::Derive, input: TokenStream) -> TokenStream {
    bridge::expand(derive, input)
}

#[cfg(feature = "timers")]
fn expand(derive: bridge::Derive, input: TokenStream) -> TokenStream {
    let name = match derive {
        bridge::Derive::Serialize => "Serialize",
        bridge::Derive::Deserialize => "Deserialize",
    };
    timers::call(name, input, |input| bridge::expand(derive, input))
}
