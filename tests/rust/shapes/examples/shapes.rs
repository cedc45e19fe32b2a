fn main() {
    println!("derived Serialize and Deserialize on {} items", shapes::count());
}
