//! What hand-written impls shaped like derived code share: the local `try`
//! macro that derived code defines, and the identifier types it generates.
//! Files that use them bring the runtime in as `_vorle`, as derived code
//! does.
#![allow(unused_macros)]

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

/// The generated identifier types, in two forms. `field`: the key type of a
/// braced struct without flattened fields or `deny_unknown_fields`, where any
/// other name is `__ignore`. `variant`: the variant identifier of an enum
/// without `other`, where any other name fails with the list in `VARIANTS`
/// (bytes converted lossily). In both, an index selects an entry. The
/// parameter's name is passed down so that the unknown-name arms can use it.
macro_rules! identifier {
    (field $message:literal, $($index:literal $name:literal $bytes:literal => $field:ident,)*) => {
        identifier! {
            @emit __value "field identifier" [$($field,)* __ignore,] $message,
            [_vorle::export::Ok(__Field::__ignore)] [_vorle::export::Ok(__Field::__ignore)],
            $($index $name $bytes => $field,)*
        }
    };
    (variant $message:literal, $($index:literal $name:literal $bytes:literal => $field:ident,)*) => {
        identifier! {
            @emit __value "variant identifier" [$($field,)*] $message,
            [_vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS))]
            [{
                let __value = &_vorle::export::from_utf8_lossy(__value);
                _vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS))
            }],
            $($index $name $bytes => $field,)*
        }
    };
    (@emit $value:ident $expecting:literal [$($variant:ident,)*] $message:literal, [$($unknown_str:tt)*] [$($unknown_bytes:tt)*],
     $($index:literal $name:literal $bytes:literal => $field:ident,)*) => {
        #[allow(non_camel_case_types)]
        enum __Field { $($variant,)* }
        struct __FieldVisitor;
        impl<'de> _vorle::de::Visitor<'de> for __FieldVisitor {
            type Value = __Field;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, $expecting)
            }
            fn visit_u64<__E>(self, $value: u64) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match $value {
                    $($index => _vorle::export::Ok(__Field::$field),)*
                    _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
                        _vorle::de::Unexpected::Unsigned($value),
                        &$message,
                    )),
                }
            }
            fn visit_str<__E>(self, $value: &str) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match $value {
                    $($name => _vorle::export::Ok(__Field::$field),)*
                    _ => $($unknown_str)*,
                }
            }
            fn visit_bytes<__E>(self, $value: &[u8]) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match $value {
                    $($bytes => _vorle::export::Ok(__Field::$field),)*
                    _ => $($unknown_bytes)*,
                }
            }
        }
        impl<'de> _vorle::Deserialize<'de> for __Field {
            #[inline]
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where
                __D: _vorle::Deserializer<'de>,
            {
                _vorle::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
            }
        }
    };
}
