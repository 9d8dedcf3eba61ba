#pragma once

// Whether the keys a display reads act. A display holds its keys for a
// reason and lets go of them for that reason alone; while any reason holds
// them, every key taken is dropped, so that nothing happens on a screen the
// person cannot see or did not mean to answer. Each display asks admit() once
// for each key it takes, on every platform and on every way keys come in.
class KeyGate {
public:
    // One bit each, so that each reason is held and let go on its own.
    enum class Reason : unsigned {
        SmallWindow = 1U << 0U,  // the small-window notice is up
    };

    void hold(Reason reason);
    // Lets go of the keys for reason; true when it held them.
    bool release(Reason reason);
    [[nodiscard]] bool holds(Reason reason) const;

    // The key just taken acts (true) or is dropped (false).
    [[nodiscard]] bool admit() const;

private:
    unsigned held_ = 0;
};
