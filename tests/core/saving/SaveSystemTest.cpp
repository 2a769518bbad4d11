/*
 * Checks saving and loading against a real file at the save system's own path, and how services
 * and singletons are made and ended. The fixture opens a scene with the services, a set of values
 * and two saveable objects. Its tests change the scene or write the file, then read the outcome
 * from the components, the file and the log. The service tests use probes that record their calls
 * in one shared list.
 */
#include "core/saving/SaveSystem.h"

#include "core/saving/FileManagers.h"
#include "core/saving/SaveCommands.h"
#include "core/saving/SaveableObject.h"
#include "core/saving/nrbf/Nrbf.h"
#include "core/services/ServiceModule.h"
#include "core/services/Singleton.h"
#include "support/FirstScene.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;

// intValue has the fixed Guid count, so a test can find or write its record by that key. Guids
// taken from a place let a record made before a load still match after it.
constexpr std::string_view kScene = R"(
- prefab: Services
- name: Values
  SaveTest:
    guidsFromPlace: true
    floatValue: 1
    intValue: { Guid: count, Value: 1 }
    longValue: 1
    boolValue: { IsSave: false }
- name: Shelf
  children:
    - { name: Vase, position: [1, 2, 3], SaveableObject: { guidsFromPlace: true } }
    - { name: Vase, SaveableObject: { guidsFromPlace: true } }
)";

class Saving : public testing::Test {
protected:
    Saving() { OpenAsFirstScene(run, kScene); }

    ISaveSystem& System() { return *ServiceLocator::Get<ISaveSystem>(); }
    SaveTest& Values() { return run.Get<SaveTest>(); }
    void Load() {
        System().Load();
        run.Frames(2);
    }

    TestRun run;
    StandaloneFileManager files;
    const std::string path = SaveSystem::SaveFilePath();
};

TEST_F(Saving, ValuesComeBackExactly) {
    Values().uLongValue.Value = UINT64_MAX;
    Values().charValue.Value = u'Ж';
    Values().vec3Value.Value = {1, 2, 3};
    Values().boolValue.Value = true;
    // The scene gives 1 and the handler sets 7 during Save, so a 7 after the load shows that the
    // event comes before the value is read.
    Values().intValue.OnBeforeDataSaved.Add(&Values(), [this] { Values().intValue.Value = 7; });
    System().Save();
    EXPECT_EQ(files.LoadFile(path)->Find("count")->FieldName, "Values.intValue");

    Load();
    EXPECT_EQ(Values().uLongValue.Value, UINT64_MAX);
    EXPECT_EQ(Values().charValue.Value, u'Ж');
    EXPECT_EQ(Values().vec3Value.Value, Vec3(1, 2, 3));
    EXPECT_EQ(Values().intValue.Value, 7);
    // boolValue is marked IsSave: false, so the true set above is not stored. Reading false here
    // also shows that the load does not simply leave the old values in memory.
    EXPECT_FALSE(Values().boolValue);
    EXPECT_FALSE(run.Logged("LoadObject"));
}

TEST_F(Saving, AnEmptyGuidIsDrawnOnceAndCannotBeLoaded) {
    run.OpenText("[{ name: Fresh, SaveTest: }]");
    System().Save();
    const std::string guid = Values().intValue.Guid;
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    System().Save();
    EXPECT_EQ(Values().intValue.Guid, guid);

    // The scene text does not hold the drawn Guid, so a component made from it again has none to
    // find its record by.
    run.OpenText("[{ name: Fresh, SaveTest: }]");
    System().LoadObject(Values());
    EXPECT_TRUE(run.Logged("[Brambleton.SavingSystem.SaveSystem.LoadObject] [Fresh.intValue] has no Guid assigned."));
    EXPECT_GE(run.TakeFaults(), 1);
}

TEST_F(Saving, AnObjectThatLeftItsParentAndOneThatWasDestroyedStaySo) {
    const List<Object*> vases = run["Shelf"].Children();
    vases[0]->SetParent(nullptr);
    vases[0]->SetActive(false);
    vases[1]->Destroy();
    run.Frames();
    System().Save();

    Load();
    EXPECT_THAT(run["/Vase"].Position(), IsNear(Vec3(1, 2, 3), 0));
    EXPECT_FALSE(run["/Vase"].IsActive());
    // Both objects are named Vase, so the parent in the path tells them apart: the one at the root
    // was moved out, the one under Shelf was destroyed.
    EXPECT_EQ(run["/Shelf/Vase"].Get<SaveableObject>(), nullptr);
}

TEST_F(Saving, ARecordOfTheWrongTypeIsLoggedAndTheWalkGoesOn) {
    SaveDictionary records;
    // Five would fit the range of intValue, but the 64-bit record is refused for its type and the
    // scene's 1 stays. longValue takes that type and becomes 6. vec3Value gets two floats instead
    // of three and stays at 0.
    records.Set("count", SaveData{"", std::int64_t{5}});
    records.Set(Values().longValue.Guid, SaveData{"", std::int64_t{6}});
    records.Set(Values().vec3Value.Guid, SaveData{"", std::make_shared<std::vector<float>>(2, 9.f)});
    ASSERT_TRUE(files.SaveFile(path, records));

    Load();
    EXPECT_EQ(Values().intValue.Value, 1);
    EXPECT_EQ(Values().longValue.Value, 6);
    EXPECT_EQ(Values().vec3Value.Value, Vec3(0));
    EXPECT_TRUE(run.Logged("[Values.intValue] does not fit"));
    EXPECT_TRUE(run.Logged("[Values.vec3Value] does not fit"));
}

TEST_F(Saving, AMissingOrDamagedFileLeavesTheSceneAsContentHasIt) {
    // The missing file has to come first, since the damaged one stays on disk once it is written.
    for (const bool damaged : {false, true}) {
        if (damaged) {
            ASSERT_TRUE(files.WriteAllText(path, "not a save"));
        }
        Load();
        EXPECT_EQ(run.Logged("[StandaloneFileManager.LoadFile] Error occured"), damaged);
        EXPECT_TRUE(run.Logged("Tried to load a [Values.floatValue] that wasn't previously saved"));
        EXPECT_THAT(run["Shelf"].Children()[0]->Position(), IsNear(Vec3(1, 2, 3), 0));
        EXPECT_TRUE(run["Shelf"].Children()[0]->IsActive());
    }
}

TEST_F(Saving, AFileLargerThanAnySaveIsRefusedUnread) {
    ASSERT_TRUE(files.WriteAllText(path, std::string(nrbf::kMostStreamBytes + 1, '\0')));
    Load();
    EXPECT_TRUE(run.Logged("Error occured while loading file at path: '" + path +
                           "'. Error: 'The file is larger than any save'"));
    EXPECT_THAT(run["Shelf"].Children()[0]->Position(), IsNear(Vec3(1, 2, 3), 0));
}

TEST_F(Saving, AFailedSaveKeepsTheEarlierFileAndIsNotAnnounced) {
    int announced = 0;
    System().OnDataSaved.Add(&Values(), [&announced] { ++announced; });
    System().Save();
    const auto earlier = files.ReadAllText(path);

    // 0xD800 is half of a surrogate pair and stands for no character by itself, so this save
    // fails. The count stays at 1 and the file keeps the content of the first save.
    Values().charValue.Value = 0xD800;
    System().Save();
    EXPECT_TRUE(run.Logged("[StandaloneFileManager.SaveFile] Error occured"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(files.ReadAllText(path), earlier);
    EXPECT_FALSE(files.SaveFile(path + "/below-a-file", {}));
    EXPECT_FALSE(files.WriteAllText(path + "/below-a-file", "text"));
}

// Shared by the probes and alive for the whole program, so a test must clear it before comparing
// calls.
std::vector<std::string> calls;

template <char name>
struct Probe : IService {
    void InitDeps() override { calls.push_back(std::string("InitDeps ") + name); }
    void Start() override { calls.push_back(std::string("Start ") + name); }
    void Clean() override { calls.push_back(std::string("Clean ") + name); }
    static std::shared_ptr<IService> Make() { return std::make_shared<Probe>(); }
};

TEST(Services, TheConfigurationBeatsTheDefaultAndEverythingStartsOnce) {
    calls.clear();
    TestRun run;
    // A is the default for IOne and C for ITwo. The scene's configuration names B for IOne, so A
    // is never made, while C comes in through its default.
    ServiceModule::Loaded().push_back(
        {{{"IOne"}, {"A", Probe<'A'>::Make, "IOne"}, {"B", Probe<'B'>::Make}, {"C", Probe<'C'>::Make, "ITwo"}}});
    const auto scene =
        "[{ name: Boot, ServicesBootstrapper: { m_Config: { Entries: [{ m_Interface: IOne, m_Implementation: B }] } } "
        "}]";
    run.OpenText(scene);
    run.OpenText(scene);
    run.Frames();
    // Opening the scene twice still gives one InitDeps, Start and Clean per probe, and both
    // InitDeps calls precede the first Start.
    EXPECT_THAT(calls, ElementsAre("InitDeps B", "InitDeps C", "Start B", "Start C", "Clean B", "Clean C"));
    EXPECT_TRUE(run.Logged("[ServiceLocator.Add] IOne is already created"));
    EXPECT_NE(ServiceLocator::Get<ISaveSystem>(), nullptr);

    run["Boot"].Destroy();
    run.Frames();
    EXPECT_EQ(ServiceLocator::Get<ISaveSystem>(), nullptr);
}

TEST(Services, AnUnknownClassStopsTheBootstrap) {
    TestRun run(
        "[{ name: Boot, ServicesBootstrapper: { m_Config: { Entries: [{ m_Interface: IFileManager, m_Implementation: "
        "Tape }] } } }]");
    EXPECT_EQ(run.TakeFaults(), 1);
    EXPECT_TRUE(ServiceLocator::Services().empty());
}

struct Lonely : Singleton<Lonely> {};

TEST(Services, ASingletonMakesItselfOnceAndNeverAfterItsEnd) {
    TestRun run("[]");
    const Ref<Lonely> made = Lonely::Instance();
    run.OpenText("[]");
    ASSERT_TRUE(made);
    EXPECT_EQ(Lonely::Instance(), made.Get());
    made->Owner().Destroy();
    run.Frames();
    // Instance makes a Lonely on first use, and it outlives the opening of another scene. Once
    // destroyed it is not made anew, so callers must expect null.
    EXPECT_EQ(Lonely::Instance(), nullptr);
}

}  // namespace
}  // namespace tiptoe
