/*
 * Drives the unpacking of update packs against real files in a test folder and compares the
 * installed content before and after. A run queues packs by name, starts the worker and polls its
 * flags until it is done or has failed. The queue, flags and progress of ZipManager are static, so
 * the fixture clears them after a test, and tests with several runs clear between them. Unpacked
 * files wait in a staging folder inside the installed one until a commit moves them into place.
 * Some tests therefore go past the manager and use the staging, the disk sync or the packer
 * directly.
 */
#include "client/update/ZipManager.h"

#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WriteTrace.h"
#include "tests/support/ZipBuilder.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <map>
#include <set>

namespace tests {
namespace {

using namespace std::chrono_literals;

// The packs and the installed content are sibling folders below the test folder. An entry that
// climbs one step out of the installed folder thus lands in the test folder itself, where the
// tests look for it.
class ZipManagerTest : public ClientTest {
protected:
    // The manager outlives the fixture, so its run is ended here. The destructor's body runs
    // before the members are destroyed, which means m_folder still exists while a worker may be
    // using it.
    ~ZipManagerTest() override { ZipManager::Clear(); }

    std::filesystem::path Packs() const { return m_folder.Path() / "packs"; }
    std::filesystem::path Installed() const { return m_folder.Path() / "installed"; }
    // A missing file reads as "<missing>", which keeps it apart from an installed file of no
    // bytes, which reads as "".
    std::string InstalledFile(const std::string& name) const
    {
        return ReadFile(Installed() / name).value_or("<missing>");
    }

    // Writes the pack but does not queue it, so a test can have a pack on the disk that the worker
    // is not told of.
    void Pack(const std::string& name, const std::string& bytes) const
    {
        WriteFileAtomically(Packs() / name, bytes, Durability::Cached);
    }

    // Unpacks the packs in order and gives the error, "" when every one was unpacked.
    std::string Unpack(std::initializer_list<std::string> names)
    {
        // The whole queue is filled before the start, in the order in which the packs are to be
        // applied.
        for (const std::string& name : names)
            ZipManager::Enqueue({.name = name});
        // The last argument lets the packs replace installed files;
        // KeepsExistingFilesWhenNotReplacing covers false.
        ZipManager::StartUnZips(Packs().string(), Installed().string(), true);
        // The limit turns a worker that sets neither flag into a "timed out" result instead of a
        // test that hangs.
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!ZipManager::isDone() && !ZipManager::isError() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(2ms);
        if (ZipManager::isDone())
            return "";
        if (!ZipManager::isError())
            return "timed out";
        // The run is not cleared here, so its message and leftovers can still be looked at. A test
        // that starts another run after a failure calls Clear first.
        m_log.TakeErrors(ZipManager::message());
        return ZipManager::message();
    }

    TestFolder m_folder;
};

TEST_F(ZipManagerTest, UnpacksInQueueOrderIntoFolders)
{
    // The first pack mixes an explicit folder entry, a name with backslashes and an entry of no
    // bytes. The backslash name must end up as a.bundle in the folder Linux/ui, not as one file
    // with backslashes in its name.
    Pack("1.zip", ZipBuilder()
                      .Add("Linux/", "")
                      .Add("Linux\\ui\\a.bundle", "a from 1")
                      .Add("Linux/empty.txt", "")
                      .Add("Linux/b.bundle", "b from 1")
                      .Bytes());
    // Holds the same file as the first pack under a name with forward slashes. Were the packs
    // applied in the other order, "a from 1" would be left standing.
    Pack("2.zip", ZipBuilder().Add("Linux/ui/a.bundle", "a from 2").Bytes());
    EXPECT_EQ(Unpack({"1.zip", "2.zip"}), "");
    EXPECT_EQ(InstalledFile("Linux/ui/a.bundle"), "a from 2");
    EXPECT_EQ(InstalledFile("Linux/empty.txt"), "");
    EXPECT_EQ(InstalledFile("Linux/b.bundle"), "b from 1");
    // The message joins the pack and the stem of the entry handled last, so a.bundle shows as "a".
    EXPECT_EQ(ZipManager::message(), "2.zip(a)");
    // "a from 2" has 8 bytes. The 16 bytes of the two texts in 1.zip are not counted in, so the
    // progress starts again after a pack instead of adding up over the queue.
    EXPECT_EQ(ZipManager::loadedSize(), 8);
    EXPECT_EQ(ZipManager::totalSize(), 8);
    // The staging folder is named staging.unpacking, so the search for this extension finds it too
    // if the run left it behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Installed()))
        EXPECT_NE(entry.path().extension(), ".unpacking") << entry.path();
}

TEST_F(ZipManagerTest, AnEmptyQueueIsDoneAtOnceAndAnEarlierResultIsForgotten)
{
    // With nothing queued the run still has to report that it is done, or a caller that polls the
    // flags would wait without end.
    EXPECT_EQ(Unpack({}), "");
    EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux"));
    // The next run starts with neither flag set, whatever the worker then makes of the missing pack.
    ZipManager::Enqueue({.name = "missing.zip"});
    ZipManager::StartUnZips(Packs().string(), Installed().string(), true);
    EXPECT_FALSE(ZipManager::isDone());
    ZipManager::Clear();
    // Whether the worker finds the pack missing before the clear stops it depends on timing, so
    // the error may be in the log but need not be.
    m_log.AllowErrors("missing.zip is missing");
}

// A bad pack stops the unpacking with an error, leaves what was installed usable, and is deleted unless
// it was never there; the packs after it are not touched.
TEST_F(ZipManagerTest, BadPacksFailAndLeaveTheInstalledFiles)
{
    const std::string good = ZipBuilder().Add("Linux/keep.bundle", "new").Bytes();
    // The end record of a ZIP archive without a comment takes 22 bytes. Cutting 30 removes it and
    // the tail of the central directory before it, while the entry's own data at the front stays
    // whole.
    const std::string truncated = good.substr(0, good.size() - 30);
    struct Case {
        const char* name;
        std::string pack;
        std::string error;
        // False skips the look for the deleted pack, since a pack that was not there cannot show a
        // deletion.
        bool deleted = true;
    };
    const Case cases[] = {
        {"a damaged entry", ZipBuilder().Add({"Linux/keep.bundle", "new", false, 1}).Bytes(), "CRC"},
        {"a truncated archive", truncated, "keep.zip"},
        {"garbage", "not a zip at all", "Not a zip archive"},
        {"an absolute entry", ZipBuilder().Add("/tmp/keep.bundle", "new").Bytes(), "absolute"},
        {"a drive letter", ZipBuilder().Add("C:\\keep.bundle", "new").Bytes(), "absolute"},
        {"an entry that climbs out", ZipBuilder().Add("Linux/../../keep.bundle", "new").Bytes(),
         "climbs out"},
        {"backslashes that climb out", ZipBuilder().Add("..\\keep.bundle", "new").Bytes(), "climbs out"},
        {"a link", ZipBuilder().Add({"Linux/keep.bundle", "/etc/passwd", true}).Bytes(), "is a link"},
        {"a missing pack", "", "is missing", false},
    };
    for (const Case& test : cases) {
        // Puts the old file back for the case, so that "old" afterwards speaks for this case
        // alone.
        WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
        // The pack behind the failed one is left on the disk, so the folder is emptied before the
        // next case.
        std::filesystem::remove_all(Packs());
        // Empty bytes stand for a pack that is queued but has no file.
        if (!test.pack.empty())
            Pack("keep.zip", test.pack);
        // A good pack queued behind the bad one. If the worker went on after the failure,
        // Linux/after.bundle would be installed.
        Pack("after.zip", ZipBuilder().Add("Linux/after.bundle", "after").Bytes());
        EXPECT_THAT(Unpack({"keep.zip", "after.zip"}), testing::HasSubstr(test.error)) << test.name;
        EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old") << test.name;
        EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/after.bundle")) << test.name;
        EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/keep.bundle.unpacking")) << test.name;
        // Where the climbing entries would land: installed/Linux/../../keep.bundle and
        // installed/../keep.bundle both come down to keep.bundle in the test folder.
        EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "keep.bundle")) << test.name;
        // The target of the absolute entry if its name were taken as it stands.
        EXPECT_FALSE(std::filesystem::exists("/tmp/keep.bundle")) << test.name;
        if (test.deleted) {
            EXPECT_FALSE(std::filesystem::exists(Packs() / "keep.zip")) << test.name;
        }
        // Ends the failed run, so that the next case does not start from its error.
        ZipManager::Clear();
    }
}

// Makes a pack of the files below the working folder with Python's zipfile, or a hostile one: a good entry
// first, then the one that the case is about.
constexpr std::string_view PythonPacks = R"(import struct, sys, zipfile, io, os
case, pack = sys.argv[1], sys.argv[2]
first = ("Linux/first.bundle", b"first")
text = b"".join(b"line %d of a table that packs well\n" % i for i in range(400))
files = sorted(os.path.join(root, name)[2:] for root, _, names in os.walk(".") for name in names)

def write(entries, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(pack, "w", compression) as archive:
        for entry in entries:
            archive.writestr(*entry) if isinstance(entry, tuple) else archive.writestr(entry, b"/etc")

def tree(compression, **options):
    with zipfile.ZipFile(pack, "w", compression) as archive:
        for name in files:
            archive.write(name, **options)

def patch(name, offsets, form, value):
    data = bytearray(open(pack, "rb").read())
    local = data.find(name.encode()) - 30
    central = data.find(name.encode(), local + 31) - 46
    struct.pack_into(form, data, local + offsets[0], value)
    struct.pack_into(form, data, central + offsets[1], value)
    open(pack, "wb").write(data)

class Pipe(io.RawIOBase):
    def __init__(self): self.bytes = bytearray()
    def writable(self): return True
    def write(self, chunk): self.bytes += chunk; return len(chunk)

if case == "deflate": tree(zipfile.ZIP_DEFLATED)
elif case == "stored": tree(zipfile.ZIP_STORED)
elif case == "bzip2": tree(zipfile.ZIP_BZIP2)
elif case == "lzma": tree(zipfile.ZIP_LZMA)
elif case == "stream":
    pipe = Pipe()
    with zipfile.ZipFile(pipe, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in files:
            with open(name, "rb") as source, archive.open(name, "w", force_zip64=True) as target:
                target.write(source.read())
    open(pack, "wb").write(pipe.bytes)
elif case == "climbs": write([first, ("Linux/../../escape.bundle", b"x")])
elif case == "absolute": write([first, ("/tmp/hideseek-escape.bundle", b"x")])
elif case == "link":
    link = zipfile.ZipInfo("Linux/link")
    link.create_system, link.external_attr = 3, 0o120777 << 16
    write([first, link])
elif case == "crc":
    write([first, ("Linux/table.txt", text)])
    patch("Linux/table.txt", (14, 16), "<I", zipfile.crc32(text) ^ 1)
elif case == "damaged":
    write([first, ("Linux/table.txt", text)])
    data = bytearray(open(pack, "rb").read())
    at = data.find(b"Linux/table.txt") + len("Linux/table.txt") + 40
    data[at : at + 8] = b"\xff" * 8
    open(pack, "wb").write(data)
elif case == "long": write([first, ("Linux/" + "n" * 300 + ".bundle", b"x")])
elif case == "twice": write([first, ("Linux/same.bundle", b"one"), ("Linux\\same.bundle", b"two")])
elif case == "bomb": write([first, ("Linux/zeros.bin", bytes(30 << 20))])
elif case == "liar":
    write([first, ("Linux/zeros.bin", bytes(3 << 20))])
    patch("Linux/zeros.bin", (22, 24), "<I", 1000)
elif case == "huge":
    write([first, ("Linux/table.txt", text)])
    patch("Linux/table.txt", (22, 24), "<I", 0xFFFFFFF0)
elif case == "overlong":
    write([first, ("Linux/table.txt", text)])
    patch("Linux/table.txt", (18, 20), "<I", 1 << 24)
elif case == "folder": write([first, ("Linux/first.bundle/inner.bundle", b"x")])
elif case == "staging": write([first, ("staging.unpacking/x.bundle", b"x")])
)";

// Every file and folder below the folder, with the bytes of the files.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder)
{
    // Keys are paths relative to the folder with "/" between the parts, so snapshots of two
    // different folders can be merged and compared. Folders are entered as well, which lets a
    // comparison notice an empty folder left behind or a file that became a folder. The folder
    // itself must exist, as the iterator throws otherwise.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        found[entry.path().lexically_relative(folder).generic_string()] =
            entry.is_directory() ? "<folder>" : ReadFile(entry.path()).value_or("<unreadable>");
    return found;
}

// Packs that the common tools write install whole, each over content that has older copies; hostile ones and
// those that cannot be read are refused with their reason, and leave every installed file and folder as it
// was, though their first entry is a good one.
TEST_F(ZipManagerTest, EveryPackInstallsWholeOrLeavesTheContentAsItWas)
{
    const std::filesystem::path source = m_folder.Path() / "source";
    std::string random;
    // A small generator gives the same bytes on each run. The unsigned state wraps at 32 bits and
    // its top byte is taken: the first state is 1103527590, whose top byte is 65. Such bytes
    // hardly compress, in contrast to the table below.
    for (std::uint32_t state = 1; random.size() < 100000;)
        random += static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    // Repetitive rows that compress well; row 8 is "8", "prop_1" and "24", with tabs between.
    std::string table;
    for (int row = 0; row < 300; ++row)
        table += fmt::format("{}\tprop_{}\t{}\n", row, row % 7, row * 3);
    m_folder.Write("source/Linux/ui/a.bundle", "new a");
    m_folder.Write("source/Linux/b.bin", random);
    m_folder.Write("source/Linux/empty.txt", "");
    m_folder.Write("source/Linux/deep/er/table.txt", table);
    // The script lies beside the source folder, not in it, so that it is not packed. The commands
    // run inside the source folder and therefore reach it as ../hostile.py.
    m_folder.Write("hostile.py", PythonPacks);
    const std::string python = "/usr/bin/python3 ../hostile.py";

    struct Case {
        const char* name;
        // Run in the source folder; PACK names the pack to write.
        std::string command;
        // "" when the pack installs.
        std::string error;
    };
    // The hostile packs start with a good entry, so a refusal has to come before anything is moved
    // into place. The size cases work with plain numbers: "bomb" packs 30 MiB of zeros into some
    // tens of KiB, "liar" declares 1000 bytes for 3 MiB, "huge" declares nearly 4 GiB, and
    // "overlong" claims 16 MiB of packed data in a tiny pack. In "twice" the names differ just in
    // their slash and so mean the same file.
    const Case cases[] = {
        {"Info-ZIP, deflated", "zip -q -r $PACK .", ""},
        {"Info-ZIP, stored", "zip -q -r -0 $PACK .", ""},
        {"Info-ZIP, bzip2", "zip -q -r -Z bzip2 $PACK .", ""},
        {"Info-ZIP, Zip64", "zip -q -r -fz $PACK .", ""},
        {"Info-ZIP, into a pipe", "zip -q -r - . | cat > $PACK", ""},
        {"Info-ZIP, to standard output", "zip -q -r - . > $PACK", ""},
        {"Info-ZIP, data descriptors", "zip -q -r -fd $PACK .", ""},
        {"Info-ZIP, no folders and no extra fields", "zip -q -r -D -X $PACK .", ""},
        {"Info-ZIP, encrypted", "zip -q -r -P secret $PACK .", "is encrypted"},
        {"Python, deflated", python + " deflate $PACK", ""},
        {"Python, stored", python + " stored $PACK", ""},
        {"Python, bzip2", python + " bzip2 $PACK", ""},
        {"Python, Zip64 into a pipe", python + " stream $PACK", ""},
        {"Python, LZMA", python + " lzma $PACK", "method 14, which is not read here"},
        {"an entry that climbs out", python + " climbs $PACK", "climbs out"},
        {"an absolute entry", python + " absolute $PACK", "absolute path"},
        {"a link", python + " link $PACK", "is a link"},
        {"a wrong CRC", python + " crc $PACK", "CRC error"},
        {"a damaged stream", python + " damaged $PACK", "is damaged"},
        {"a name too long", python + " long $PACK", "name too long"},
        {"two entries of one name", python + " twice $PACK", "two entries named Linux/same.bundle"},
        {"a bomb", python + " bomb $PACK", "too much for a pack of"},
        {"an entry beyond the cap", python + " huge $PACK", "more than the 1024.0 MiB an entry may"},
        {"an entry longer than it says", python + " liar $PACK", "more than the 1000 bytes it declares"},
        {"entries that claim more than the pack", python + " overlong $PACK", "claim more bytes"},
        {"a file that is a folder", python + " folder $PACK", "both as a file and as a folder"},
        {"the unpacking folder", python + " staging $PACK", "kept for unpacking"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(Installed());
        std::filesystem::remove_all(Packs());
        std::filesystem::create_directories(Packs());
        // The source has a newer copy of this file, which a good pack must replace. It has no
        // keep.bundle, so the next file must survive a good pack as well as a bad one.
        WriteFileAtomically(Installed() / "Linux/ui/a.bundle", "old a", Durability::Cached);
        WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
        const std::string command = fmt::format("cd '{}' && PACK='{}' && {} 2>/dev/null", source.string(),
                                                (Packs() / "pack.zip").string(), test.command);
        // A result of 0 means that the tool ran and wrote its pack. The assertion ends the test if
        // a tool is not installed, rather than blaming the unpacker for a pack that was not made.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // Taken before the run: for a refused pack this is the whole expectation. For a good one
        // the source is laid over it, folders included, so keep.bundle stays "old" and
        // Linux/ui/a.bundle becomes "new a". The folders are expected even from a pack that has no
        // entries for them.
        std::map<std::string, std::string> expected = Snapshot(Installed());
        if (test.error.empty())
            for (const auto& [name, bytes] : Snapshot(source))
                expected[name] = bytes;

        const std::string error = Unpack({"pack.zip"});
        if (test.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_THAT(error, testing::HasSubstr("unpacking pack.zip failed: "));
        // Each string contains the empty one, so this line also passes for the packs that install.
        EXPECT_THAT(error, testing::HasSubstr(test.error));
        // The staging folder lies inside the installed one, so the comparison also fails if it is
        // left behind, be it after a success or a refusal.
        EXPECT_EQ(Snapshot(Installed()), expected);
        // The climbing entry is Linux/../../escape.bundle, which from the installed folder leads
        // here.
        EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "escape.bundle"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/hideseek-escape.bundle"));
        ZipManager::Clear();
    }
}

// A game that closes while it unpacks installs none of what it had unpacked, so the content stays one
// release.
TEST_F(ZipManagerTest, AClearHalfwayMovesNothingIntoPlace)
{
    WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
    Pack("1.zip", ZipBuilder().Add("Linux/keep.bundle", "new").Bytes());
    // 64 MiB keep the worker busy long enough for the clear to come while this pack is still being
    // unpacked.
    Pack("2.zip", ZipBuilder().Add("Linux/large.bundle", std::string(64 << 20, 'x')).Bytes());
    ZipManager::Enqueue({.name = "1.zip"});
    ZipManager::Enqueue({.name = "2.zip"});
    ZipManager::StartUnZips(Packs().string(), Installed().string(), true);
    // Once the message names the second pack, the worker has finished unpacking the first. That is
    // the moment at which a file moved too early would show.
    while (!ZipManager::message().starts_with("2.zip") && !ZipManager::isDone())
        std::this_thread::sleep_for(1ms);
    ZipManager::Clear();
    EXPECT_FALSE(ZipManager::isDone());
    // The first pack was already unpacked, yet its file is not in place: the moves wait until the
    // whole queue has been unpacked.
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old");
    EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/large.bundle"));
    EXPECT_FALSE(std::filesystem::exists(ZipTools::StagingFolder(Installed())));
    // A pack that was interrupted is not a bad pack, so it stays on the disk and can be unpacked
    // by a later run.
    EXPECT_TRUE(std::filesystem::exists(Packs() / "2.zip"));
}

// What a failed unpacking could not remove is never moved in with the next one's files: that unpacking fails
// and leaves it for the next start, whose clear makes way for the update.
TEST_F(ZipManagerTest, AnUnpackingRefusesWhatAnEarlierOneLeft)
{
    WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
    // Below "files" the staging folder mirrors the installed one. If this leftover were moved
    // along with the next pack, it would become Linux/stale.bundle in the content.
    const std::filesystem::path stale = ZipTools::StagingFolder(Installed()) / "files/Linux/stale.bundle";
    WriteFileAtomically(stale, "stale", Durability::Cached);
    Pack("1.zip", ZipBuilder().Add("Linux/keep.bundle", "new").Bytes());
    EXPECT_THAT(Unpack({"1.zip"}), testing::HasSubstr("is still there"));
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old");
    // The refused run must not delete what it did not put there.
    EXPECT_TRUE(std::filesystem::exists(stale));
    ZipManager::Clear();

    // Nothing was committed here, so the clear throws the leftover away instead of moving it in.
    // AKillAmongTheMovesIsFinishedAtTheNextStart shows the other side, where a commit has begun.
    ZipTools::ClearStaging(Installed());
    // The pack is not written again: a refusal over leftovers, unlike a damaged pack, does not
    // delete it.
    EXPECT_EQ(Unpack({"1.zip"}), "");
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "new");
    EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/stale.bundle"));
    EXPECT_FALSE(std::filesystem::exists(ZipTools::StagingFolder(Installed())));
}

// Wait holds until every path handed over is on the disk and gives the first that cannot be synced, so that
// a commit never records moves of files that may not be there after a power cut.
TEST_F(ZipManagerTest, DiskSyncWaitsForEveryPathAndReportsTheFirstFailure)
{
    m_folder.Write("a.bundle", "a");
    m_folder.Write("deep/b.bundle", "b");
    struct Case {
        const char* name;
        // The path below the test folder, and whether it is handed over as a folder.
        std::vector<std::pair<std::string, bool>> paths;
        // "" when every path is synced.
        std::string error;
    };
    const Case cases[] = {
        {"files and folders",
         {{"a.bundle", false}, {"deep/b.bundle", false}, {"deep", true}, {".", true}},
         ""},
        {"a missing file among them", {{"a.bundle", false}, {"missing.bundle", false}}, "missing.bundle"},
        {"a file taken for a folder", {{"a.bundle", true}}, "a.bundle"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        DiskSync sync;
        // Add stands outside the try block below, so a path that cannot be synced must not throw
        // here. Its failure is kept until Wait.
        for (const auto& [path, folder] : test.paths)
            sync.Add(m_folder.Path() / path, folder);
        if (test.error.empty()) {
            EXPECT_NO_THROW(sync.Wait());
            continue;
        }
        // Reaching the line after Wait means that the failure was swallowed. An exception of
        // another type is not caught here and fails the test too.
        try {
            sync.Wait();
            ADD_FAILURE() << "no failure";
        } catch (const std::system_error& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("cannot sync"));
            EXPECT_THAT(failure.what(), testing::HasSubstr(test.error));
        }
    }
}

// A large pack takes a while to be read for its CRC before its first entry is unpacked: meanwhile the screen
// hears which pack is checked and how much of it is read, and a clear stops the reading.
TEST_F(ZipManagerTest, APackIsNamedWhileItIsChecked)
{
    const std::string large(48 << 20, 'n');
    const std::string bytes = ZipBuilder().Add("Linux/large.bin", large).Bytes();
    Pack("1.zip", bytes);
    // The checksum and the size are those of the pack file as a whole, not of the entry in it, and
    // are passed as decimal text.
    const RequestFileInfo pack{.name = "1.zip",
                               .crc = std::to_string(ZipBuilder::Crc32(bytes)),
                               .size = std::to_string(bytes.size())};
    // The cleared round comes first, while large.bin has not been installed yet, so its absence
    // means something. The second round uses the same pack without writing it again, so the clear
    // must leave the pack on the disk.
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "cleared while checked" : "checked and unpacked");
        ZipManager::Enqueue(pack);
        ZipManager::StartUnZips(Packs().string(), Installed().string(), true);
        // From the first frame on, before the thread has read a byte.
        EXPECT_TRUE(ZipManager::isChecking());
        EXPECT_EQ(ZipManager::message(), "1.zip");
        std::set<std::int64_t> read;
        // Polls without sleeping, since the check may be over within a few milliseconds. Three
        // different values are enough, and stopping there leaves the rest of the check for the
        // clear to interrupt.
        while (ZipManager::isChecking() && read.size() < 3) {
            // A zero may just mean that the reading has not begun, so it does not count as
            // progress.
            if (const std::int64_t loaded = ZipManager::loadedSize(); loaded > 0) {
                // During the check the total is the size of the pack file.
                EXPECT_EQ(ZipManager::totalSize(), std::ssize(bytes));
                EXPECT_EQ(ZipManager::message(), "1.zip");
                read.insert(loaded);
            }
        }
        // Two different values show that the progress moves on during the check and does not jump
        // to the end at once.
        EXPECT_GE(read.size(), 2u) << "the check was not seen to go on";
        if (clear) {
            ZipManager::Clear();
            EXPECT_FALSE(ZipManager::isChecking());
            EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/large.bin"));
            continue;
        }
        while (!ZipManager::isDone() && !ZipManager::isError())
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(ZipManager::isDone());
        EXPECT_FALSE(ZipManager::isChecking());
        // Once the entry is unpacked the message carries its stem again, where during the check it
        // was the bare pack name.
        EXPECT_EQ(ZipManager::message(), "1.zip(large)");
        EXPECT_EQ(InstalledFile("Linux/large.bin").size(), large.size());
        ZipManager::Clear();
    }
}

// A game killed while it moves the files of an update into place has the rest moved at the next start, before
// anything reads the content, so that the content is never part one release and part the other.
TEST_F(ZipManagerTest, AKillAmongTheMovesIsFinishedAtTheNextStart)
{
    // Four files: three replace an old one, and Linux/added/c.bundle also needs a folder that the
    // installed content lacks.
    const std::map<std::string, std::string> newer = {{"Linux/a.bundle", "new a"},
                                                      {"Linux/added/c.bundle", "added c"},
                                                      {"Linux/ui/b.bundle", "new b"},
                                                      {"top.txt", "new top"}};
    ZipBuilder pack;
    for (const auto& [name, bytes] : newer)
        pack.Add(name, bytes);
    Pack("1.zip", pack.Bytes());
    // Picks the writes that are counted for the kill: renames whose path lies outside the staging
    // folder go into group 0, and -1 leaves out the rest. Renames within the staging folder
    // therefore do not shift the count.
    const WriteGroup moves = [](const std::filesystem::path& relative, WriteKind kind) {
        return kind == WriteKind::Rename && *relative.begin() != "staging.unpacking" ? 0 : -1;
    };
    // Stages and commits without the manager's worker, so that the kill hits the moves themselves.
    const auto install = [this] {
        ZipTools::Staging staging(Installed());
        staging.Stage(Packs() / "1.zip", [](const std::string&, auto, auto) {});
        staging.Commit(true);
    };
    // Killed before move 1 nothing is in place yet; before move 4 three files are new and one is
    // old.
    for (int at = 1; at <= std::ssize(newer); ++at) {
        SCOPED_TRACE(fmt::format("killed before move {}", at));
        std::filesystem::remove_all(Installed());
        for (const char* name : {"Linux/a.bundle", "Linux/ui/b.bundle", "top.txt"})
            WriteFileAtomically(Installed() / name, "old", Durability::Cached);
        // The result has to be the same wherever the kill fell: the old content with the four new
        // files laid over it, the new folder, and no staging folder.
        std::map<std::string, std::string> expected = Snapshot(Installed());
        expected["Linux/added"] = "<folder>";
        for (const auto& [name, bytes] : newer)
            expected[name] = bytes;

        EXPECT_TRUE(TraceWrites(Installed(), 1, moves, KillPoint{0, at}, install).killed);
        // A move that cannot be made is not taken for done: the record stays for the start after.
        if (at == 1) {
            // A file in the place of the folder that c.bundle needs makes its move fail. Before
            // the first move that folder has not been made yet, so the name is still free.
            WriteFileAtomically(Installed() / "Linux/added", "in the way", Durability::Cached);
            EXPECT_THROW(ZipTools::ClearStaging(Installed()), std::filesystem::filesystem_error);
            EXPECT_TRUE(std::filesystem::exists(ZipTools::StagingFolder(Installed())));
            std::filesystem::remove(Installed() / "Linux/added");
        }
        // Finishes the moves from the record. In the first round a clear has already tried and
        // failed, so this one must also cope with files which that attempt may have moved.
        ZipTools::ClearStaging(Installed());
        EXPECT_EQ(Snapshot(Installed()), expected);
    }
}

// A file size limit stands for a full disk: every write of the unpacking fails.
TEST_F(ZipManagerTest, AFailingWriteKeepsTheOldFile)
{
    WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
    Pack("keep.zip", ZipBuilder().Add("Linux/keep.bundle", std::string(5000, 'n')).Bytes());
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, which is what the unpacker has to handle.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Just the soft limit is lowered, as a process may raise it again up to the hard one. The
    // entry of 5000 bytes does not fit in 1000; the pack itself was written before.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = Unpack({"keep.zip"});
    // The limit holds for the whole process, so it is lifted before anything else is checked or
    // written. The signal's handling follows after it, so that no write meets the limit with the
    // default action in force.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    EXPECT_THAT(error, testing::HasSubstr("cannot write"));
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old");
    EXPECT_FALSE(std::filesystem::exists(ZipTools::StagingFolder(Installed())));
}

TEST_F(ZipManagerTest, KeepsExistingFilesWhenNotReplacing)
{
    WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
    // One entry has an installed copy and one has none, so the test tells skipping a single file
    // from skipping the whole pack.
    Pack("keep.zip", ZipBuilder().Add("Linux/keep.bundle", "new").Add("Linux/added.bundle", "added").Bytes());
    ZipManager::Enqueue({.name = "keep.zip"});
    // Started by hand because Unpack asks for files to be replaced.
    ZipManager::StartUnZips(Packs().string(), Installed().string(), false);
    while (!ZipManager::isDone() && !ZipManager::isError())
        std::this_thread::sleep_for(2ms);
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old");
    EXPECT_EQ(InstalledFile("Linux/added.bundle"), "added");
}

// The developers' packer writes "\" between folders; the unpacker puts the files back in their folders.
TEST_F(ZipManagerTest, APackedFolderUnpacksToTheSameFiles)
{
    WriteFileAtomically(m_folder.Path() / "source/Linux/ui/a.bundle", "a", Durability::Cached);
    WriteFileAtomically(m_folder.Path() / "source/top.txt", "top", Durability::Cached);
    std::vector<std::string> names;
    bool completed = false;
    std::filesystem::create_directories(Packs());
    // The packing runs to its end within the call, so the names and the flag can be read right
    // after it without waiting.
    ZipTools::ZipFileDirectory(
        m_folder.Path() / "source", Packs() / "dev.zip",
        [&](const std::string& name, std::int64_t, std::int64_t) { names.push_back(name); },
        [&] { completed = true; });
    EXPECT_TRUE(completed);
    // The names are relative to the packed folder, and folders get no call of their own.
    EXPECT_THAT(names, testing::ElementsAre("Linux\\ui\\a.bundle", "top.txt"));
    EXPECT_EQ(Unpack({"dev.zip"}), "");
    EXPECT_EQ(InstalledFile("Linux/ui/a.bundle"), "a");
    EXPECT_EQ(InstalledFile("top.txt"), "top");
    // The checksum read from the installed file has to agree with the one that the test's own
    // builder computes from the bytes.
    EXPECT_EQ(ZipTools::GetFileCRC(Installed() / "top.txt"), ZipBuilder::Crc32("top"));
}

} // namespace
} // namespace tests
