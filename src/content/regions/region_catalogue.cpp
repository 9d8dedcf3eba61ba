// The rules regions and their menus keep are checked while compiling with the
// rest of the content's (content/catalogue/content_check.cpp).
#include "content/regions/region_catalogue.hpp"
