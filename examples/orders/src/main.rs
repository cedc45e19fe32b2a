//! Derives `Serialize` and `Deserialize` on the types of a small order
//! system, prints the serializer calls each value makes, as the `vorle_test`
//! token format checked them, and reads the values back from those tokens.
#![deny(warnings)]

use std::collections::BTreeMap;
use std::fmt::Debug;
use vorle::{Deserialize, Serialize};
use vorle_test::{assert_ser_tokens, from_tokens, Token};

#[derive(Serialize, Deserialize, Clone, Debug, PartialEq)]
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

#[derive(Serialize, Deserialize, Clone, Debug, PartialEq)]
#[vorle(tag = "kind", rename_all = "lowercase")]
enum Item {
    Book { title: String, isbn: String },
    Gadget {
        name: String,
        #[vorle(with = "price")]
        price_cents: u32,
    },
}

/// Prices travel as text with two decimals.
mod price {
    use vorle::de::Error as _;
    use vorle::{Deserialize, Deserializer, Serializer};

    pub fn serialize<S: Serializer>(cents: &u32, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_str(&format!("{}.{:02}", cents / 100, cents % 100))
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
        let text = String::deserialize(d)?;
        let parsed = text.split_once('.').and_then(|(units, hundredths)| {
            let hundredths = if hundredths.len() == 2 { hundredths.parse::<u32>().ok()? } else { return None };
            Some(units.parse::<u32>().ok()? * 100 + hundredths)
        });
        parsed.ok_or_else(|| D::Error::custom(format_args!("not a price: {:?}", text)))
    }
}

#[derive(Serialize, Deserialize, Clone, Debug, PartialEq)]
enum Status {
    Pending,
    Shipped { carrier: String },
    Cancelled(String),
}

/// Serializes `value` against `tokens` (panicking at the first call that
/// differs), prints the calls, nested as the compounds are, and returns what
/// reading the tokens back gives.
fn show<'de, T: Serialize + Deserialize<'de> + Debug>(title: &str, value: &T, tokens: &'de [Token<'de>]) -> T {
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
    let read = from_tokens(tokens).unwrap_or_else(|e| panic!("{}: reading back failed: {}", title, e));
    println!("  read back: {:?}", read);
    println!();
    read
}

fn main() {
    let order = Order {
        order_id: 1042,
        customer: Customer { name: "Ada".into(), password_hash: "x1f...".into() },
        items: vec![
            Item::Book { title: "Dune".into(), isbn: "978-0441013593".into() },
            Item::Gadget { name: "Lamp".into(), price_cents: 1999 },
        ],
        gift_note: None,
        status: Status::Shipped { carrier: "Post".into() },
        labels: [("channel".to_string(), "web".to_string())].into_iter().collect(),
    };
    let read = show(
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
    // Everything but the password hash came back.
    let expected = Order { customer: Customer { password_hash: String::new(), ..order.customer.clone() }, ..order };
    assert_eq!(read, expected);

    let pending = Status::Pending;
    let read = show("A pending status", &pending, &[Token::UnitVariant { name: "Status", index: 0, variant: "Pending" }]);
    assert_eq!(read, pending);
    let cancelled = Status::Cancelled("out of stock".into());
    let read = show(
        "A cancelled status",
        &cancelled,
        &[Token::NewtypeVariant { name: "Status", index: 2, variant: "Cancelled" }, Token::Str("out of stock")],
    );
    assert_eq!(read, cancelled);
}
