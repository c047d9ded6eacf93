// Reading and replacing files when the folder is not friendly: pipes,
// oversized files, links, permissions, long names and a save killed halfway.
#include "files/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "fakes.h"
#include "files/grille_file.h"
#include "hostile_files.h"
#include "temp_folder.h"

namespace grille {
namespace {

namespace fs = std::filesystem;
using testing::EngineFixture;
using testing::MakeFifo;
using testing::ReadBytes;
using testing::ReturnsPromptly;
using testing::TempFolder;
using testing::WriteBytes;

// A grille file already on disk, so each save test can tell replaced bytes from untouched ones.
const std::string kOldGrille = "4\r\n 0 0\r\n 0 0\r\n";

// A started window with its start-up messages cleared, so messages.shown holds only what the save
// or load reports.
struct SavingEngine : EngineFixture {
  SavingEngine() {
    StartUp();
    messages.shown.clear();
  }
  // The name is given without extension; the save adds .txt, so g becomes g.txt.
  bool Save(const std::string& name) { return SaveToFile(engine, name); }
  std::string Saved() const { return FormatGrilleFile(engine.FCells); }
};

// Keeps the permission, set-id and sticky bits. A failed stat leaves the zeroed struct and gives
// 0.
mode_t Permissions(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Each case must fail at once with its own problem text. Opening a pipe with no writer, or reading
// /dev/zero, would not end by itself, hence the ReturnsPromptly guard.
TEST(FileRead, RefusesWhatIsNoRegularFileAtOnce) {
  TempFolder folder;
  MakeFifo("pipe");
  fs::create_directory("folder");
  const struct {
    const char* path;
    const char* problem;
  } cases[] = {{"pipe", "is not a regular file (a pipe, a device or a socket)"},
               {"/dev/zero", "is not a regular file (a pipe, a device or a socket)"},
               {"folder", "is a folder"},
               {"missing", "cannot be opened: No such file or directory"}};
  for (const auto& c : cases) {
    const FileRead read = ReturnsPromptly("pipe", [&] { return ReadFileLimited(c.path, kMaxListFile); });
    EXPECT_FALSE(read.bytes) << c.path;
    EXPECT_EQ(read.problem, c.problem);
  }
}

TEST(FileRead, StopsAtItsLimit) {
  TempFolder folder;
  WriteBytes("exact", std::string(1024, 'a'));
  WriteBytes("over", std::string(1025, 'a'));
  // The limit is inclusive: 1024 bytes pass and 1025 fail.
  EXPECT_EQ(ReadFileLimited("exact", 1024).bytes, std::string(1024, 'a'));
  EXPECT_EQ(ReadFileLimited("over", 1024).problem, "holds more than 1 KiB");

  // A sparse file is refused by its size, before a byte is read.
  { std::ofstream("huge"); }
  // resize_file makes the file one byte over the limit without writing any data.
  fs::resize_file("huge", kMaxListFile + 1);
  EXPECT_EQ(ReadFileLimited("huge", kMaxListFile).problem, "holds more than 64 MiB");

  std::istringstream exact(std::string(1024, 'b')), over(std::string(1025, 'b'));
  EXPECT_EQ(ReadStreamLimited(exact, 1024).bytes, std::string(1024, 'b'));
  EXPECT_EQ(ReadStreamLimited(over, 1024).problem, "holds more than 1 KiB");
}

TEST(GrilleFileLoad, PipeIsRefusedAtOnce) {
  TempFolder folder;
  MakeFifo("pipe");
  SavingEngine window;
  EXPECT_FALSE(ReturnsPromptly("pipe", [&] { return LoadFromFile(window.engine, "pipe"); }));
  EXPECT_EQ(window.messages.shown, std::vector<std::string>{"Nepodarilo sa nacitat zo suboru"});
}

TEST(GrilleFileSave, SavesThroughASymbolicLinkToItsTarget) {
  TempFolder folder;
  fs::create_directories("grilles");
  fs::create_directories("links");
  WriteBytes("grilles/real.txt", kOldGrille);
  // After the save, the link must still name the same target, and no temporary file may be left in
  // either folder.
  fs::create_symlink("../grilles/real.txt", "links/g.txt");  // relative to the link's folder
  SavingEngine window;
  EXPECT_TRUE(window.Save("links/g"));
  EXPECT_TRUE(fs::is_symlink("links/g.txt"));
  EXPECT_EQ(ReadBytes("grilles/real.txt"), window.Saved());
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"grilles", "links"}));
  EXPECT_EQ(fs::read_symlink("links/g.txt"), "../grilles/real.txt");
}

TEST(GrilleFileSave, KeepsThePermissionsOfTheReplacedFile) {
  TempFolder folder;
  // 0200 lets the owner write but not read, and it must survive the replace too.
  for (mode_t mode : {0600, 0640, 0664, 0200}) {
    WriteBytes("g.txt", kOldGrille);
    ::chmod("g.txt", mode);
    SavingEngine window;
    EXPECT_TRUE(window.Save("g")) << std::oct << mode;
    EXPECT_EQ(Permissions("g.txt"), mode);
  }
}

// A 0444 file is refused with a message, and its bytes, its mode and the folder's names all stay
// unchanged.
TEST(GrilleFileSave, RefusesAFileThatMayNotBeWritten) {
  TempFolder folder;
  WriteBytes("g.txt", kOldGrille);
  ::chmod("g.txt", 0444);
  SavingEngine window;
  EXPECT_FALSE(window.Save("g"));
  EXPECT_EQ(window.messages.shown, std::vector<std::string>{"Nepodarilo sa ulozit :("});
  EXPECT_EQ(ReadBytes("g.txt"), kOldGrille);
  EXPECT_EQ(Permissions("g.txt"), 0444u);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"g.txt"});
}

TEST(GrilleFileSave, TheLongestLegalNameCanBeSaved) {
  TempFolder folder;
  // 251 g's plus .txt make a 255-byte name, the usual limit for one name on Linux file systems.
  const std::string name(255 - 4, 'g');
  SavingEngine window;
  EXPECT_TRUE(window.Save(name));
  EXPECT_EQ(ReadBytes(name + ".txt"), window.Saved());
  EXPECT_EQ(folder.Names(), std::set<std::string>{name + ".txt"});
}

// A save killed after its temporary file was written, in a process of its own.
void SaveKilledHalfway(const std::string& path) {
  // The save runs in a forked child, so the SIGKILL ends only that child. _exit ends it without
  // the test program's exit handlers if the hook never fires.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetSaveInterruptionForTesting([] { ::raise(SIGKILL); });
    WriteFileReplacing(path, "half");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child must have died by the signal, that is, the hook fired in the middle of the save.
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(GrilleFileSave, ALaterSaveRemovesWhatAKilledSaveLeftButNotASaveInProgress) {
  TempFolder folder;
  WriteBytes("g.txt", kOldGrille);
  SaveKilledHalfway("g.txt");
  EXPECT_EQ(ReadBytes("g.txt"), kOldGrille);
  // g.txt keeps its old bytes, and one leftover temporary file sits beside it.
  EXPECT_EQ(folder.Names().size(), 2u);

  // A temporary file that another save is writing holds its lock.
  const std::string inProgress = ".grille-save-abcdef.tmp";
  WriteBytes(inProgress, "being written");
  // An exclusive flock on the file stands for a save still writing it; closing the descriptor
  // releases the lock.
  const int held = ::open(inProgress.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  SavingEngine window;
  EXPECT_TRUE(window.Save("g"));
  EXPECT_EQ(ReadBytes("g.txt"), window.Saved());
  // The save removed the killed save's leftover but kept the locked file.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"g.txt", inProgress}));
  ::close(held);
  EXPECT_TRUE(window.Save("g"));
  // Once the lock is gone, the next save removes that file too.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"g.txt"});
}

}  // namespace
}  // namespace grille
