//! Derives `Serialize` on the types of a small order system and prints the
//! serializer calls each value makes, as the `vorle_test` token format
//! checked them; a customer, which derives `Deserialize` too, is read back
//! from its tokens.
#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt::Debug;
use vorle::{Deserialize, Serialize, Serializer};
use vorle_test::{assert_ser_tokens, from_tokens, Token};

#[derive(Serialize)]
#[vorle(rename_all = "camelCase")]
struct Order {
    order_id: u64,
    customer: Customer,
    items: Vec<Item>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    gift_note: Option<String>,
    status: Status,
    /// Free-form labels, written as entries of the order itself.
    #[vorle(flatten)]
    labels: BTreeMap<String, String>,
}

#[derive(Serialize, Deserialize, Clone, Debug, PartialEq)]
struct Customer {
    name: String,
    /// Never leaves the system: it reads back empty.
    #[vorle(skip)]
    password_hash: String,
}

#[derive(Serialize)]
#[vorle(tag = "kind", rename_all = "lowercase")]
enum Item {
    Book { title: String, isbn: String },
    Gadget {
        name: String,
        #[vorle(serialize_with = "as_price")]
        price_cents: u32,
    },
}

/// Prices travel as text with two decimals.
fn as_price<S: Serializer>(cents: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("{}.{:02}", cents / 100, cents % 100))
}

#[derive(Serialize)]
enum Status {
    Pending,
    Shipped { carrier: String },
    Cancelled(String),
}

/// Serializes `value` against `tokens` (panicking at the first call that
/// differs) and prints the calls, nested as the compounds are.
fn show<T: Serialize>(title: &str, value: &T, tokens: &[Token]) {
    assert_ser_tokens(value, tokens);
    println!("{}:", title);
    let mut depth = 1;
    for token in tokens {
        let closes = matches!(
            token,
            Token::StructEnd | Token::MapEnd | Token::SeqEnd | Token::StructVariantEnd | Token::TupleVariantEnd
        );
        if closes {
            depth -= 1;
        }
        println!("{}{:?}", "  ".repeat(depth), token);
        let opens = matches!(
            token,
            Token::Struct { .. }
                | Token::Map { .. }
                | Token::Seq { .. }
                | Token::StructVariant { .. }
                | Token::TupleVariant { .. }
        );
        if opens {
            depth += 1;
        }
    }
    println!();
}

/// Shows `value` as `show` does and returns what reading the tokens back
/// gives.
fn round_trip<'de, T: Serialize + Deserialize<'de> + Debug>(title: &str, value: &T, tokens: &'de [Token<'de>]) -> T {
    show(title, value, tokens);
    let read = from_tokens(tokens).unwrap_or_else(|e| panic!("{}: reading back failed: {}", title, e));
    println!("  read back: {:?}", read);
    println!();
    read
}

fn main() {
    let customer = Customer { name: "Ada".into(), password_hash: "x1f...".into() };
    let read = round_trip(
        "A customer, written and read back",
        &customer,
        &[Token::Struct { name: "Customer", len: 1 }, Token::Field("name"), Token::Str("Ada"), Token::StructEnd],
    );
    // Everything but the password hash came back.
    assert_eq!(read, Customer { password_hash: String::new(), ..customer.clone() });

    let order = Order {
        order_id: 1042,
        customer: customer.clone(),
        items: vec![
            Item::Book { title: "Dune".into(), isbn: "978-0441013593".into() },
            Item::Gadget { name: "Lamp".into(), price_cents: 1999 },
        ],
        gift_note: None,
        status: Status::Shipped { carrier: "Post".into() },
        labels: [("channel".to_string(), "web".to_string())].into_iter().collect(),
    };
    show(
        "An order (flattened labels make it a map)",
        &order,
        &[
            Token::Map { len: None },
            Token::Str("orderId"),
            Token::U64(1042),
            Token::Str("customer"),
            Token::Struct { name: "Customer", len: 1 },
            Token::Field("name"),
            Token::Str("Ada"),
            Token::StructEnd,
            Token::Str("items"),
            Token::Seq { len: Some(2) },
            Token::Struct { name: "Item", len: 3 },
            Token::Field("kind"),
            Token::Str("book"),
            Token::Field("title"),
            Token::Str("Dune"),
            Token::Field("isbn"),
            Token::Str("978-0441013593"),
            Token::StructEnd,
            Token::Struct { name: "Item", len: 3 },
            Token::Field("kind"),
            Token::Str("gadget"),
            Token::Field("name"),
            Token::Str("Lamp"),
            Token::Field("price_cents"),
            Token::Str("19.99"),
            Token::StructEnd,
            Token::SeqEnd,
            Token::Str("status"),
            Token::StructVariant { name: "Status", index: 1, variant: "Shipped", len: 1 },
            Token::Field("carrier"),
            Token::Str("Post"),
            Token::StructVariantEnd,
            Token::Str("channel"),
            Token::Str("web"),
            Token::MapEnd,
        ],
    );
    show("A pending status", &Status::Pending, &[Token::UnitVariant { name: "Status", index: 0, variant: "Pending" }]);
    show(
        "A cancelled status",
        &Status::Cancelled("out of stock".into()),
        &[Token::NewtypeVariant { name: "Status", index: 2, variant: "Cancelled" }, Token::Str("out of stock")],
    );
}
