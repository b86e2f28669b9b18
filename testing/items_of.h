// ItemsOf: the items of a data file's text, as the programs read them, for
// tests that check what a file holds item by item.
#ifndef FURLEX_TESTING_ITEMS_OF_H_
#define FURLEX_TESTING_ITEMS_OF_H_

#include <string>
#include <vector>

#include "console/line_format.h"

namespace furlex {

inline std::vector<std::string> ItemsOf(const std::string& content) {
  StringSource source(content);
  ItemReader reader(source);
  std::vector<std::string> items;
  std::string item;
  while (reader.Next(&item)) items.push_back(item);
  return items;
}

}  // namespace furlex

#endif  // FURLEX_TESTING_ITEMS_OF_H_
