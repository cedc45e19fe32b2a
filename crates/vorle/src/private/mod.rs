//! Support that only derived code calls. Not part of the public interface.

pub mod de;
pub mod ser;
