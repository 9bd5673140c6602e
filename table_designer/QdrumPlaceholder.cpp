// holds the library together until the first designer class lands
