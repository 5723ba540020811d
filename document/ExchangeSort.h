#pragma once

/// Sorts by exchanging each element with every later, smaller one; true when anything moved.
/// Not a stable sort, and not to be replaced by one: the order it leaves equal events in is the order in which
/// stored cards expect their actions to run.
template <class TKey, class TExchange>
bool ExchangeSort(int count, TKey key, TExchange exchange)
{
    bool moved = false;
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (key(j) < key(i)) {
                exchange(i, j);
                moved = true;
            }
        }
    }
    return moved;
}
