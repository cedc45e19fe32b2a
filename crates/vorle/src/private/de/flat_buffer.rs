use super::Content;
use std::{iter, vec};

type Pair<'de> = (Content<'de>, Content<'de>);

/// The entries of a map that its struct's own fields did not claim, kept
/// for the flattened fields, which read them in declaration order.
///
/// A struct or an enum takes the entries it reads, so later fields do not
/// see them; a map reads entries in place, so later fields see them too.
/// Either way the entry is kept: it is no leftover for
/// `deny_unknown_fields`. A map that reads a value as ignored keeps nothing.
#[derive(Default)]
pub struct FlatBuffer<'de> {
    entries: Vec<Entry<'de>>,
    /// How many times an entry was taken or kept, so that a reader can tell
    /// whether it touched the buffer.
    keeps: usize,
}

/// One buffered entry.
pub struct Entry<'de> {
    /// `None` once taken.
    pair: Option<Pair<'de>>,
    /// Whether a map read the value in place.
    kept: bool,
}

impl<'de> FlatBuffer<'de> {
    pub fn new() -> Self {
        FlatBuffer::default()
    }

    /// Buffers an entry in input order; `None` stands for one already taken.
    pub fn push(&mut self, pair: Option<Pair<'de>>) {
        self.entries.push(Entry { pair, kept: false });
    }

    /// The first entry from `from` on that is still there and whose key is
    /// `wanted`, with its index.
    pub(crate) fn find(&self, from: usize, wanted: impl Fn(&Content<'de>) -> bool) -> Option<(usize, &Pair<'de>)> {
        self.entries.iter().enumerate().skip(from).find_map(|(index, entry)| match &entry.pair {
            Some(pair) if wanted(&pair.0) => Some((index, pair)),
            _ => None,
        })
    }

    /// Takes what `find` finds.
    pub(crate) fn take_first(
        &mut self,
        from: usize,
        wanted: impl Fn(&Content<'de>) -> bool,
    ) -> Option<(usize, Pair<'de>)> {
        let (index, _) = self.find(from, wanted)?;
        let pair = self.entries[index].pair.take()?;
        self.keeps += 1;
        Some((index, pair))
    }

    /// The entry at `index`, unless it was taken.
    pub(crate) fn get(&self, index: usize) -> Option<&Pair<'de>> {
        self.entries[index].pair.as_ref()
    }

    /// Marks the entry at `index` as read without taking it.
    pub(crate) fn keep(&mut self, index: usize) {
        self.entries[index].kept = true;
        self.keeps += 1;
    }

    pub(crate) fn keeps(&self) -> usize {
        self.keeps
    }
}

/// The leftovers, in input order: every entry, `None` where a reader took
/// or kept it.
impl<'de> IntoIterator for FlatBuffer<'de> {
    type Item = Option<Pair<'de>>;
    type IntoIter = iter::Map<vec::IntoIter<Entry<'de>>, fn(Entry<'de>) -> Option<Pair<'de>>>;

    fn into_iter(self) -> Self::IntoIter {
        self.entries.into_iter().map(leftover as fn(Entry<'de>) -> Option<Pair<'de>>)
    }
}

/// A taken entry is `None` already.
fn leftover(entry: Entry<'_>) -> Option<Pair<'_>> {
    if entry.kept {
        None
    } else {
        entry.pair
    }
}
