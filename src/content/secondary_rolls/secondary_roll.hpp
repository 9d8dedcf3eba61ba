#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "content/entries/encounter_entry.hpp"
#include "content/fixed_list.hpp"
#include "content/tables/encounter_table.hpp"

// Not constexpr: reaching it while compiling is the error, and the
// compiler's message names it.
void secondaryRollRowNamesNoEntry();

// A secondary roll's rows, each of which names an entry: a row that names
// nothing or another secondary roll does not build, so whatever row the roll
// comes up on has its entry.
class SecondaryRollRows : public FixedList<TableRow, 7> {
public:
    constexpr SecondaryRollRows() = default;
    consteval SecondaryRollRows(std::initializer_list<TableRow> rows) : FixedList(rows)
    {
        for (const TableRow& row : *this) {
            // Each row's entry is read: for a row that names none the read
            // goes through a null pointer, which is no constant expression
            // (a comparison with nullptr is not used, as GCC cannot decide
            // it while compiling under -fsanitize=null).
            if (row.target.entry->key.empty()) {
                secondaryRollRowNamesNoEntry();
            }
        }
    }
};

// The keys of a secondary roll's members, each once and in the order of the
// rows, joined by " / ", held in place: the roll's name, worked out while
// compiling from the rows, so that it cannot say other than they do. Names
// longer than kCapacity do not build.
class JoinedKeys {
public:
    static constexpr std::size_t kCapacity = 96;

    constexpr explicit JoinedKeys(const SecondaryRollRows& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string_view key = rows[i].target.entry->key;
            if (!namedEarlier(rows, i, key)) {
                append(size_ == 0 ? "" : " / ");
                append(key);
            }
        }
    }

    [[nodiscard]] constexpr std::string_view text() const { return {text_.data(), size_}; }

private:
    static constexpr bool namedEarlier(const SecondaryRollRows& rows, std::size_t row, std::string_view key)
    {
        for (std::size_t i = 0; i < row; ++i) {
            if (rows[i].target.entry->key == key) {
                return true;
            }
        }
        return false;
    }

    constexpr void append(std::string_view piece)
    {
        if (piece.size() > kCapacity - size_) {
            throw "a secondary roll's name is longer than JoinedKeys holds";
        }
        for (const char c : piece) {
            text_[size_++] = c;
        }
    }

    std::array<char, kCapacity> text_{};
    std::size_t size_ = 0;
};

// One table row shared between a few entries of a kind, split by a roll of
// its own. rollSize 0 means a single row and no roll at all.
struct SecondaryRoll {
    int rollSize = 100;
    SecondaryRollRows rows;
    JoinedKeys joinedKeys{rows};  // from the rows, never written

    // The member keys joined by " / ", as tables name the roll.
    [[nodiscard]] constexpr std::string_view name() const { return joinedKeys.text(); }
};
