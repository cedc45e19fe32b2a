//! The derives `Serialize` and `Deserialize`, with the helper attribute
//! `#[vorle(...)]`. Everything but the hand-over of tokens is done by the C++
//! core that the build script compiles into this crate.
//!
//! This crate must stay on edition 2015: tokens it makes at the call site take
//! its edition, and the generated code defines and calls a local `try!` macro,
//! which later editions reserve as a keyword.

extern crate proc_macro;

mod bridge;
#[cfg(feature = "timers")]
mod timers;
mod wire;

use proc_macro::TokenStream;

#[proc_macro_derive(Serialize, attributes(vorle))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    expand(bridge::Derive::Serialize, input)
}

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
