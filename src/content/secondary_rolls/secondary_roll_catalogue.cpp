#include "content/secondary_rolls/secondary_roll_catalogue.hpp"

// The rules secondary rolls keep are checked while compiling with the rest
// of the content's (content/catalogue/content_check.cpp).

const SecondaryRoll* findSecondaryRoll(std::string_view name)
{
    for (const SecondaryRoll& roll : kSecondaryRollCatalogue) {
        if (roll.name() == name) {
            return &roll;
        }
    }
    return nullptr;
}
