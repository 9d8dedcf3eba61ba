#include "content/files/tables_names.hpp"

#include <algorithm>
#include <vector>

#include "text/utf8.hpp"

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits (insertions, deletions, changes) from a to b, letters' case aside.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::optional<int> readNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string twoDigits(int roll)
{
    if (roll == 100) {
        return "00";
    }
    std::string digits = std::to_string(roll);
    if (roll < 10) {
        digits.insert(digits.begin(), '0');
    }
    return digits;
}

std::string tableFaultText(TableFault fault)
{
    switch (fault) {
    case TableFault::None:
        break;
    case TableFault::NoRows:
        return "the table has no rows; give it rows = [ ... ]";
    case TableFault::RowsDoNotAscend:
        return "this row starts below the row before it; put the rows in the order of their rolls";
    case TableFault::RowsOverlap:
        return "this row takes rolls an earlier row holds; start it after the earlier row ends, or mark it "
               "\"shadowed\"";
    case TableFault::RollsHeldByNoRow:
        return "rolls before this row (or after the last) are held by no row; add a row of nothing for them, "
               "such "
               "as { roll = \"41-45\" }";
    case TableFault::RowAboveRollUnmarked:
        return "this row reaches above the table's die; end it at the die, or mark it \"above roll\"";
    case TableFault::RowHoldingNoRollUnmarked:
        return "this row's range is empty (its end below its start); write the lower roll first, or mark it "
               "\"holds "
               "no roll\"";
    case TableFault::MarkUntrue:
        return "this row's mark does not hold for it; delete the mark";
    }
    return "";
}

}  // namespace

std::optional<std::string_view> nearestName(std::string_view name, std::span<const std::string_view> names)
{
    const std::size_t most = std::max<std::size_t>(2, name.size() / 4);
    std::optional<std::string_view> best;
    std::size_t bestDistance = most + 1;
    for (const std::string_view candidate : names) {
        const std::size_t distance = editDistance(name, candidate);
        if (distance < bestDistance && distance > 0) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<std::pair<int, int>> readRange(std::string_view text, bool rolls)
{
    const auto dash = text.find('-');
    const auto low = readNumber(text.substr(0, dash));
    const auto high = dash == std::string_view::npos ? low : readNumber(text.substr(dash + 1));
    if (!low || !high) {
        return std::nullopt;
    }
    std::pair<int, int> range{*low, *high};
    if (rolls) {
        for (int* roll : {&range.first, &range.second}) {
            *roll = *roll == 0 && text.find("00") != std::string_view::npos ? 100 : *roll;
            if (*roll < 1 || *roll > 100) {
                return std::nullopt;
            }
        }
    }
    return range;
}

std::string rollRange(int low, int high)
{
    return low == high ? twoDigits(low) : twoDigits(low) + "-" + twoDigits(high);
}

std::optional<RowMark> readMark(std::string_view text)
{
    for (const RowMark mark : {RowMark::AboveRoll, RowMark::Shadowed, RowMark::HoldsNoRoll}) {
        if (markName(mark) == text) {
            return mark;
        }
    }
    return std::nullopt;
}

std::string_view markName(RowMark mark)
{
    switch (mark) {
    case RowMark::None:
        break;
    case RowMark::AboveRoll:
        return "above roll";
    case RowMark::Shadowed:
        return "shadowed";
    case RowMark::HoldsNoRoll:
        return "holds no roll";
    }
    return "";
}

std::string describeContentFault(const ContentFaultAt& fault)
{
    const std::string columns = std::to_string(kContentColumns);
    switch (fault.fault) {
    case ContentFault::EntryKeyEmpty:
        return "an entry's key is empty; give it a name";
    case ContentFault::EntryKeyTwice:
        return "two entries have this key; give each entry a key of its own";
    case ContentFault::EntryNumberRange:
        return "the number appearing must run from 1 to at most 999, the lower first; write it as \"2-12\" "
               "or "
               "\"none\"";
    case ContentFault::EntryTitleTooWide:
        return "the title line (category, number and name, or the redirect) is wider than the screen's " +
               columns + " columns; shorten it";
    case ContentFault::EntryLineTooWide:
        return "the line is wider than the screen's " + columns + " columns; break it into two lines";
    case ContentFault::EntryTooManyLines:
        return "the body runs below the screen's last row; shorten it (at most 21 lines under a title and a "
               "blank "
               "line)";
    case ContentFault::RollNameEmpty:
        return "a secondary roll's name is empty; give it a name";
    case ContentFault::RollNameTwice:
        return "two secondary rolls have this name; give each a name of its own";
    case ContentFault::RollDie:
        return "a secondary roll's die is 100, or 0 for a single row and no roll; write die = 100";
    case ContentFault::RollRowNotEntry:
        return "a secondary roll's rows name entries only; name an entry";
    case ContentFault::RollRowMarked:
        return "a secondary roll's rows take no mark; delete it";
    case ContentFault::RollRows:
        return "a secondary roll's rows cover 1 to 100 exactly: " + tableFaultText(fault.tableFault);
    case ContentFault::TableDie:
        return "a table's die is 1 to 100; write die = 100";
    case ContentFault::TableRows:
        return tableFaultText(fault.tableFault);
    case ContentFault::RowEntryUnknown:
        return "the row names an entry the tables do not hold; add the entry or name one that exists";
    case ContentFault::RowRollUnknown:
        return "the row names a secondary roll the tables do not hold; add it or name one that exists";
    case ContentFault::TooManyRegions:
        return "more regions than the main menu shows (" + std::to_string(kMostRegions) + "); leave some out";
    case ContentFault::RegionKeyOutOfOrder:
        return "the regions' keys run a, b, c and on without a gap; give the region the next free key of the "
               "main "
               "menu";
    case ContentFault::RegionLabelTooWide:
        return "the region's label is wider than the main menu's line; shorten it";
    case ContentFault::RegionTitleTooWide:
        return "the region's title and \"" + std::string(kRegionTitleTail.substr(1)) +
               "\" are wider than the screen; shorten the title to " +
               std::to_string(kContentColumns - kRegionTitleTail.size()) + " characters";
    case ContentFault::MenuTooLong:
        return "the region's menu has more lines than the screen shows (" + std::to_string(kMostMenuLines) +
               "); leave some out";
    case ContentFault::MenuKeyUnfit:
        return "a menu key is one printable ASCII character other than 0; choose another";
    case ContentFault::MenuKeyTwice:
        return "this key is taken twice on the menu; give the line the next free key";
    case ContentFault::MenuLineTooWide:
        return "the menu line is wider than the screen's " + columns + " columns; shorten it";
    case ContentFault::LinkOpensNoRegion:
        return "the link opens no other region; name the key of another region on the main menu";
    case ContentFault::ChanceOutOfRange:
        return "the chance is a percentage, 0 to 100; write one";
    case ContentFault::BannerTooWide:
        return "the banner is wider than the screen's " + columns + " columns; shorten it";
    case ContentFault::TextCharacter:
        return "the text holds a character no screen shows; use printable ASCII and the letters of Latin-1";
    }
    return "the content breaks a rule";
}
