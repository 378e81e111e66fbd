/*
 * Makes five wrong reads and compares the whole text of each fault: the file first, then the path
 * of keys and indexes where there is one, then the complaint.
 */
#include "engine/storage/table.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

TEST(Table, AMistakeNamesTheFileAndTheKey) {
  const Table table = Table::Load("level_rewards.json");
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { table["FreeOduls"][2].String(); }, "level_rewards.json: FreeOduls[2]: expected a text"},
      {[&] { table["FreeOduls"][30]; }, "level_rewards.json: FreeOduls: has no item 30"},
      {[&] { table["about"]["more"]; }, "level_rewards.json: about.more: is missing"},
      {[&] { table["about"].Colour(); }, "level_rewards.json: about: expected \"#RRGGBB\""},
      {[] { Table::Load("none.json"); }, "none.json: cannot be read"},
  };
  for (const auto& [read, complaint] : cases) {
    try {
      read();
      // Reached only if the read did not throw, so a mistake that passes unnoticed fails the test.
      ADD_FAILURE() << "no fault for: " << complaint;
    } catch (const Fault& fault) {
      EXPECT_STREQ(fault.what(), complaint);
    }
  }
}
