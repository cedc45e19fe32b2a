//! `Deserialize` for the standard types.

mod map;
mod primitive;
mod seq;
mod text;
mod wrapper;

pub(crate) use self::wrapper::OptionVisitor;
