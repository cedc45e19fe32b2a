//! Remote mirrors and, in each mirror's `pretend` function, the pretend-use
//! code that the derives place at the start of a remote impl's method. The
//! C++ core's tests check that every `pretend` body here is exactly what the
//! core emits for the item above it; compiling this crate with warnings
//! denied shows that the code compiles and marks the mirrors' fields, named
//! or not, as read and their variants as constructed, also for packed
//! mirrors.
#![deny(warnings)]

extern crate vorle as _vorle;

pub mod remote {
    pub struct Point {
        pub x: u32,
        pub label: String,
    }

    pub struct Packed {
        pub a: u8,
        pub b: u32,
        pub c: String,
    }

    pub struct Pair(pub u32, pub String);

    pub struct PackedPair(pub u8, pub u32);

    pub struct Id(pub u32);

    pub enum Shape {
        Empty,
        Circle(u32),
        Line(u32, u32),
        Rect { w: u32, h: u32 },
        Nothing(),
        Blank {},
    }
}

struct PointDef {
    x: u32,
    label: String,
}

impl PointDef {
    fn pretend(_: &remote::Point) {
        match _vorle::export::None::<PointDef> {
            _vorle::export::Some(PointDef { x: ref __v0, label: ref __v1 }) => {}
            _ => {}
        }
    }
}

#[repr(packed)]
struct PackedDef {
    a: u8,
    b: u32,
    c: String,
}

impl PackedDef {
    fn pretend(_: &remote::Packed) {
        match _vorle::export::None::<PackedDef> {
            _vorle::export::Some(PackedDef { a: __v0, b: __v1, c: __v2 }) => {}
            _ => {}
        }
    }
}

struct PairDef(u32, String);

impl PairDef {
    fn pretend(_: &remote::Pair) {
        match _vorle::export::None::<PairDef> {
            _vorle::export::Some(PairDef { 0: ref __v0, 1: ref __v1 }) => {}
            _ => {}
        }
    }
}

#[repr(packed)]
struct PackedPairDef(u8, u32);

impl PackedPairDef {
    fn pretend(_: &remote::PackedPair) {
        match _vorle::export::None::<PackedPairDef> {
            _vorle::export::Some(PackedPairDef { 0: __v0, 1: __v1 }) => {}
            _ => {}
        }
    }
}

struct IdDef(u32);

impl IdDef {
    fn pretend(_: &remote::Id) {
        match _vorle::export::None::<IdDef> {
            _vorle::export::Some(IdDef { 0: ref __v0 }) => {}
            _ => {}
        }
    }
}

enum ShapeDef<'a, T> {
    Empty,
    Circle(u32),
    Line(u32, &'a T),
    Rect { w: u32, h: T },
    Nothing(),
    Blank {},
}

impl<'a, T> ShapeDef<'a, T> {
    fn pretend(_: &remote::Shape) {
        match _vorle::export::None::<ShapeDef<'a, T>> {
            _vorle::export::Some(ShapeDef::Circle { 0: ref __v0 }) => {}
            _vorle::export::Some(ShapeDef::Line { 0: ref __v0, 1: ref __v1 }) => {}
            _vorle::export::Some(ShapeDef::Rect { w: ref __v0, h: ref __v1 }) => {}
            _vorle::export::Some(ShapeDef::Blank {}) => {}
            _ => {}
        }
        match _vorle::export::None {
            _vorle::export::Some(()) => {
                let _ = ShapeDef::Empty::<'a, T>;
            }
            _ => {}
        }
        match _vorle::export::None {
            _vorle::export::Some((__v0,)) => {
                let _ = ShapeDef::Circle::<'a, T>(__v0);
            }
            _ => {}
        }
        match _vorle::export::None {
            _vorle::export::Some((__v0, __v1,)) => {
                let _ = ShapeDef::Line::<'a, T>(__v0, __v1);
            }
            _ => {}
        }
        match _vorle::export::None {
            _vorle::export::Some((__v0, __v1,)) => {
                let _ = ShapeDef::Rect::<'a, T> { w: __v0, h: __v1 };
            }
            _ => {}
        }
        match _vorle::export::None {
            _vorle::export::Some(()) => {
                let _ = ShapeDef::Nothing::<'a, T>();
            }
            _ => {}
        }
        match _vorle::export::None {
            _vorle::export::Some(()) => {
                let _ = ShapeDef::Blank::<'a, T> {};
            }
            _ => {}
        }
    }
}

/// Uses the mirrors' functions, as a user's `with` attribute would.
pub fn use_mirrors(
    point: &remote::Point,
    packed: &remote::Packed,
    pair: &remote::Pair,
    packed_pair: &remote::PackedPair,
    id: &remote::Id,
    shape: &remote::Shape,
) {
    PointDef::pretend(point);
    PackedDef::pretend(packed);
    PairDef::pretend(pair);
    PackedPairDef::pretend(packed_pair);
    IdDef::pretend(id);
    ShapeDef::<'_, u8>::pretend(shape);
}

#[cfg(test)]
mod tests {
    #[test]
    fn pretend_use_code_never_runs_into_anything() {
        use super::remote::*;
        let (p, q) = (Point { x: 1, label: String::new() }, Packed { a: 1, b: 2, c: String::new() });
        let (pair, packed_pair, id) = (Pair(1, String::new()), PackedPair(1, 2), Id(1));
        super::use_mirrors(&p, &q, &pair, &packed_pair, &id, &Shape::Empty);
        let _ = (p.x, p.label, q.a, { q.b }, q.c, pair.0, pair.1, packed_pair.0, packed_pair.1, id.0);
        let shapes = [
            super::remote::Shape::Circle(1),
            super::remote::Shape::Line(1, 2),
            super::remote::Shape::Rect { w: 1, h: 2 },
            super::remote::Shape::Nothing(),
            super::remote::Shape::Blank {},
        ];
        for s in &shapes {
            match s {
                super::remote::Shape::Circle(a) | super::remote::Shape::Line(a, _) => assert!(*a > 0),
                super::remote::Shape::Rect { w, h } => assert!(w < h),
                _ => {}
            }
        }
    }
}
