/*
 * Checks that preferences survive restarts, kills, a full disk and a damaged file, and that two
 * games cannot hold one save. Open restarts the engine on the test's folder, while Restart without
 * a folder lets go of the save, which must happen before another process or the test itself
 * touches it. Real child processes and a file size limit bring about the failures, and a later
 * Open shows what reached the disk.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// While it lives no file can grow, which is how a full disk looks.
class FullDisk {
 public:
  FullDisk() {
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Just the soft limit drops to 0; the hard one stays, so the destructor may raise the soft one
    // again.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

struct Save : TemporaryFolder, EngineTest {
  void Open() { Restart({.saveFolder = Path()}); }
};

TEST_F(Save, KeepsValuesExactlyAndByType) {
  Open();
  // The length is given because the text holds a zero byte: a, the quote, the zero and two bytes
  // of ü make 5.
  const std::string text("a'\0ü", 5);
  Preferences::SetInt("int", -2147483647);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetFloat("whole", 3.f);
  Preferences::SetString("x'); DROP TABLE preferences;--", text);
  Preferences::SetInt("gone", 1);
  RunFrames(1);
  Preferences::Remove("gone");
  Open();
  EXPECT_EQ(Preferences::GetInt("int"), -2147483647);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("whole"), 3.f);
  // Values are not converted between types: even a whole float read as an int gives the fallback.
  EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
  EXPECT_EQ(Preferences::GetString("x'); DROP TABLE preferences;--"), text);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Save, HoldsWholeFramesAfterAKill) {
  int bought = 0;
  for (int round = 0; round < 12; ++round) {
    Restart();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
      Open();
      for (int frame = 0; frame < 1000000; ++frame) {
        // The two counters are raised on either side of a large value, so a save that held part of
        // a frame would show them apart.
        Preferences::SetInt("bought", Preferences::GetInt("bought") + 1);
        Preferences::SetString("ballast", std::string(20000, char('a' + frame % 26)));
        Preferences::SetInt("paid", Preferences::GetInt("paid") + 1);
        RunFrames(1);
        if (frame == 0) close(ready[1]);
      }
      _exit(0);
    }
    // The read below returns 0 once every writing end is closed, so the parent has to drop its
    // own; the child closes the other after its first frame.
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // Waits from 0 to 18.7 ms spread the kills over different moments of a frame.
    usleep(useconds_t(round * 1700));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Open();
    EXPECT_GT(Preferences::GetInt("bought"), bought);
    bought = Preferences::GetInt("bought");
    EXPECT_EQ(Preferences::GetInt("paid"), bought);
  }
}

TEST_F(Save, AFullDiskIsReportedOnceSparesTheOldSaveAndIsRetried) {
  Open();
  Preferences::SetInt("gold", 1);
  Open();
  int complaints = 0;
  const LogCapture count([&](LogLevel level, std::string_view) { complaints += level == LogLevel::kError; });
  int goldAfterRestart = 0, complaintsInFirstRun = 0;
  {
    const FullDisk full;
    Preferences::SetInt("gold", 2);
    RunSeconds(10);
    // Taken before Open, since quitting on a full disk may complain again.
    complaintsInFirstRun = complaints;
    Open();
    goldAfterRestart = Preferences::GetInt("gold");
    Preferences::SetInt("gold", 3);
    RunFrames(1);
  }
  EXPECT_EQ(complaintsInFirstRun, 1);
  EXPECT_EQ(goldAfterRestart, 1);

  // The 3 was set while nothing could be written; it has to reach the disk by a retry, without
  // being set again.
  RunSeconds(3);
  const TemporaryFolder copy;  // Of what is on the disk now, without the help of an orderly quit.
  fs::copy(Path(), copy.Path());
  Restart({.saveFolder = copy.Path()});
  EXPECT_EQ(Preferences::GetInt("gold"), 3);
}

TEST_F(Save, AnUnreadableOneIsSetAsideAndNeverOverwritten) {
  for (const char* junk : {"first", "second"}) {
    Restart();
    // In the second round this replaces the good save of the first, so another file has to be set
    // aside, under the next number.
    std::ofstream(Path() / "save.db") << junk << std::string(5000, '.');
    Open();
    Preferences::SetInt("gold", 5);
  }
  Open();
  EXPECT_EQ(Preferences::GetInt("gold"), 5);
  // Five letters of "first" and 5000 dots; "second" has one letter more.
  EXPECT_EQ(fs::file_size(Path() / "unreadable-1.db"), 5005u);
  EXPECT_EQ(fs::file_size(Path() / "unreadable-2.db"), 5006u);
}

TEST_F(Save, ASecondGameIsRefused) {
  const SaveFile first(Path());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(Open(), std::runtime_error);
  // The refusal comes after at least two seconds of waiting for the other holder.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(Save, AGameThatEndsAMomentLaterLetsTheNextOneIn) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  if (other == 0) {
    const SaveFile held(Path());
    const char byte = 1;
    (void)!write(ready[1], &byte, 1);
    usleep(700'000);
    // No destructor runs here, so the save is released by the end of the process, after 0.7 s and
    // thus within the time that Open waits.
    _exit(0);
  }
  char byte = 0;
  // The byte is sent once the child holds the save; without it Open might come first.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_NO_THROW(Open());
  int status = 0;
  waitpid(other, &status, 0);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
