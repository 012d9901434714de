// Not checked: what comes before the first example.
// Example of Kept.h
void Kept() {
    Counter counter;
    auto s = counter.changed.Subscribe([](int v) { Use(v); });
    counter.Raise(3);
}

// Example of Drifted.h
void Drifted() {
    Counter counter;
    auto s = counter.changed.Subscribe([] { Use(1); });
}

// Example of Missing.h
// Example of Bare.h
void Bare() {}
