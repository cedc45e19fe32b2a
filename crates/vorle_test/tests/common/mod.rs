//! What hand-written impls shaped like derived code share: the local `try`
//! macro that derived code defines. Files that use it bring the runtime in
//! as `_vorle`, as derived code does.

/// Derived code's local `try!`: returns the error unchanged.
macro_rules! r#try {
    ($__expr:expr) => {
        match $__expr {
            _vorle::export::Ok(__val) => __val,
            _vorle::export::Err(__err) => {
                return _vorle::export::Err(__err);
            }
        }
    };
}
