/*
 * Tests ELEMENTS by writing a sample to an in-memory folder, checking the exact line and reading
 * it back. The sample's texts hold commas and quotes, and some slots are empty. The earlier
 * 37-item layout is made from the written line by cutting off its last item. KeptAnswers and
 * KeptRunners are checked for matching on the race and on the exact name, for preferring the same
 * slot, and for dropping an answer its rule refuses now. A missing file reads as nothing and a
 * short one as a ServiceError.
 */
#include "daraviva/elements_file.h"

#include <gtest/gtest.h>

#include "console/service_error.h"
#include "testing/memory_folder.h"

namespace furlex {
namespace {

ElementsFile SampleElements() {
  ElementsFile elements;
  elements.header = {"6/14/26", "AP/3/ALW, 20,000"};
  // The name holds a comma and quotes, so the written item must double its quotes ("RUN,
  // ""FAST""") to read back as one text.
  elements.horses[0] = {"RUN, \"FAST\"", {"92", "7", "12", "18", "2", "5-2"}};
  // An empty slot is written as seven "" items, its name and its six answers.
  elements.horses[1] = {"", {}};
  elements.horses[2] = {"SLOW TIDE", {"", "3", "", "", "", "EVEN"}};
  elements.horses[3] = {"", {}};
  elements.horses[4] = {"LAST ONE", {"150", "10", "999", "100", "30", "999-1"}};
  elements.runners = "12";
  return elements;
}

// Two files are the same only when both header texts, every slot's name and answers, and the
// runners all match.
bool SameElements(const ElementsFile& a, const ElementsFile& b) {
  if (a.header.date != b.header.date || a.header.track_race_class != b.header.track_race_class) {
    return false;
  }
  for (int i = 0; i < kUserSlots; ++i) {
    if (a.horses[i].name != b.horses[i].name || a.horses[i].answers != b.horses[i].answers) {
      return false;
    }
  }
  return a.runners == b.runners;
}

TEST(ElementsFile, ReadsBackWhatItWrites) {
  MemoryFolder folder;
  const ElementsFile elements = SampleElements();
  WriteElementsFile(folder, elements);
  EXPECT_EQ(folder.Get("ELEMENTS"),
            "\"6/14/26\",\"AP/3/ALW, 20,000\","
            "\"RUN, \"\"FAST\"\"\",\"92\",\"7\",\"12\",\"18\",\"2\",\"5-2\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"SLOW TIDE\",\"\",\"3\",\"\",\"\",\"\",\"EVEN\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"LAST ONE\",\"150\",\"10\",\"999\",\"100\",\"30\",\"999-1\",\"12\"\r\n");
  // 2 header texts + 5 slots × (name + 6 answers) + runners = 2 + 35 + 1 = 38.
  EXPECT_EQ(ElementsItems(elements).size(), 38u);
  const std::optional<ElementsFile> read = ReadElementsFile(folder);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(SameElements(*read, elements));

  // The earlier layout, without the runners, is read as not knowing them.
  std::string earlier = folder.Get("ELEMENTS");
  // rfind finds the comma before "12"; erasing from there drops the runners and the closing CRLF,
  // which the next line puts back.
  earlier.erase(earlier.rfind(','));
  folder.Put("ELEMENTS", earlier + "\r\n");
  ElementsFile without = elements;
  without.runners.clear();
  const std::optional<ElementsFile> read_earlier = ReadElementsFile(folder);
  ASSERT_TRUE(read_earlier.has_value());
  EXPECT_TRUE(SameElements(*read_earlier, without));
  EXPECT_EQ(KeptRunners(read_earlier, elements.header), "");
  EXPECT_EQ(KeptRunners(read, elements.header), "12");
  // Same date but another track/race/class counts as another race, so the kept "12" is not
  // offered.
  EXPECT_EQ(KeptRunners(read, {"6/14/26", "AP/4/ALW"}), "");
}

TEST(ElementsFile, NoneYetKeepsNothingAndAShortOneIsReported) {
  MemoryFolder folder;
  EXPECT_FALSE(ReadElementsFile(folder).has_value());
  // Four items where at least 37 are needed: the report names both counts, and 37 because item 38
  // may be absent.
  folder.Put("ELEMENTS", "\"6/14/26\",\"AP/3\",\"RUN\",\"92\"\r\n");
  try {
    ReadElementsFile(folder);
    FAIL() << "a short ELEMENTS was read";
  } catch (const ServiceError& error) {
    EXPECT_STREQ(error.what(), "cannot read ELEMENTS: it ends after 4 of 37 items");
  }
}

TEST(KeptAnswers, OnlyThoseOfTheSameHorseOfTheSameRace) {
  const std::optional<ElementsFile> kept = SampleElements();
  const RaceHeader race = kept->header;
  const ElementAnswers none;
  const ElementAnswers first = kept->horses[0].answers;
  // The cases show that the name must match exactly, letter case included, and that an empty name
  // matches nothing.
  const struct {
    const char* what;
    RaceHeader header;
    int slot;
    const char* name;
    bool kept_first;  // else none
  } cases[] = {
      {"the same slot", race, 6, "RUN, \"FAST\"", true},
      {"the horse moved to another slot", race, 9, "RUN, \"FAST\"", true},
      {"another horse in the slot", race, 6, "RUN FAST", false},
      {"a name differing in letter case", race, 6, "Run, \"Fast\"", false},
      {"another date", {"6/15/26", race.track_race_class}, 6, "RUN, \"FAST\"", false},
      {"another track/race/class", {race.date, "AP/4/ALW, 20,000"}, 6, "RUN, \"FAST\"", false},
      {"an empty slot", race, 7, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeptAnswers(kept, c.header, c.slot, c.name), c.kept_first ? first : none);
  }
  EXPECT_EQ(KeptAnswers(std::nullopt, race, 6, "RUN, \"FAST\""), none);
}

TEST(KeptAnswers, TheSameSlotComesFirstAndARefusedAnswerIsNotKept) {
  std::optional<ElementsFile> kept = SampleElements();
  kept->horses[1] = {"TWICE", {"80", "", "", "", "", ""}};
  kept->horses[3] = {"TWICE", {"90", " 4 ", "", "", "", ""}};
  // horses[3] is slot 9 and bears TWICE, so the same slot is preferred over slot 7, the first slot
  // with that name.
  EXPECT_EQ(KeptAnswers(kept, kept->header, 9, "TWICE")[0], "90");
  // The kept " 4 " comes back as "4".
  EXPECT_EQ(KeptAnswers(kept, kept->header, 9, "TWICE")[1], "4");  // blanks dropped
  EXPECT_EQ(KeptAnswers(kept, kept->header, 7, "TWICE")[0], "80");
  // Slot 10 holds LAST ONE, so the answers come from slot 7, the first slot named TWICE.
  EXPECT_EQ(KeptAnswers(kept, kept->header, 10, "TWICE")[0], "80");  // the first of the name
  // Changed by hand to answers no question takes.
  kept->horses[0].answers = {"151", "X", "2.5", "101", "0", "1-10"};
  // Each of the six answers is refused by its rule, so none is kept and all six come back "".
  EXPECT_EQ(KeptAnswers(kept, kept->header, 6, kept->horses[0].name), ElementAnswers{});
}

}  // namespace
}  // namespace furlex
