// placeholder until the first designer class lands
