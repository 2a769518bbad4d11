// What no player can do: for tests of one behaviour, and for setting up a picture.

#include <fstream>

#include "Targets.h"
#include "Verbs.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Prefabs.h"
#include "support/LocalWebServer.h"

namespace tiptoe::playtest {
namespace {

/// The rest of the line as content would write it.
Node ParseArgument(Words& words) {
    if (words.AtQuoted()) return Node::MakeText(words.Text("a text"));
    return ParseYaml(words.Rest(), "the script");
}

void Call(Game&, Words& words) {
    const std::string path = words.Text("an operation");
    const Target target = Target::Named(path);
    const std::string operation = target.component ? fmt::format("{}.{}", target.component->GetType().name, target.rest)
                                                   : std::string(target.rest);

    Reader reader(target.object);
    const auto call = reader.Read<BoundCall>(words.AtEnd() ? Node::MakeText(operation)
                                                           : Node::MakeMap({{operation, ParseArgument(words)}}));
    if (reader.MistakeCount() == 0) call.Invoke();
}

void Set(Game&, Words& words) {
    const std::string path = words.Text("a field");
    if (words.AtEnd()) throw Failure("expected a value");
    Reader reader(Target::Named(path).object);
    MemberNamed(path).Read(ParseArgument(words), reader);
}

/// A walker is put at the middle of his body. Put lower, with his feet in the floor, he would fall through it, as a
/// body ignores what it starts inside: he stands on it instead.
Vec3 OnHisFeet(const Object& object, Vec3 point) {
    const auto* body = object.Get<CharacterController>();
    if (!body || !body->IsEnabled()) return point;
    const float half = body->Height() / 2;
    const Vec3 top = point + body->Center() + kUp * half;
    const std::optional<RayHit> floor =
        Physics::Raycast(top, -kUp, 2 * half, Physics::LayersTouchedBy(object.GetLayer()), Triggers::Ignore);
    return floor ? point + kUp * (floor->point.y + body->skinWidth - (top.y - 2 * half)) : point;
}

/// `X Y Z` or an object to stand at, then perhaps a heading.
void MoveTo(Object& object, Words& words) {
    const Vec3 point = words.AtNumber() ? words.Triple("a position") : ObjectNamed(words.Text("a place")).Position();
    object.SetPosition(OnHisFeet(object, point));
    if (!words.AtEnd()) object.SetWorldEuler({0, words.Number("a heading"), 0});
}

void Place(Game&, Words& words) { MoveTo(ObjectNamed(words.Text("an object")), words); }

void Spawn(Game&, Words& words) {
    const std::string name = words.Text("a prefab");
    const Object* original = Prefabs::Template(name);
    if (!original) throw Failure("there is no prefab \"{}\"", name);
    Object& made = Instantiate(*original);
    if (!words.AtEnd()) MoveTo(made, words);
}

void Stage(Game& game, Words& words) {
    const std::filesystem::path file = game.scriptFolder / words.Text("a scene file");
    std::ifstream text(file);
    if (!text) throw Failure("cannot read {}", file.string());
    Content::AddFile("scenes/" + file.filename().string(), {std::istreambuf_iterator<char>(text), {}});
    game.Open(file.stem().string());
}

/// Serves the files of a folder beside the script from 127.0.0.1, for as long as the script runs. In the files,
/// "$NAME" stands for the server's address; in the lines that follow, so does `$NAME`, and `$NAME/FILE` for a file's.
void Serve(Game& game, Words& words) {
    const std::string name = words.Text("a name");
    const std::filesystem::path folder = game.scriptFolder / words.Text("a folder");
    if (!std::filesystem::is_directory(folder)) throw Failure("there is no folder {}", folder.string());
    auto server = std::make_shared<LocalWebServer>();
    const std::string address = server->Url("");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string body{std::istreambuf_iterator<char>(in), {}};
        for (size_t at; (at = body.find("$" + name)) != std::string::npos;) body.replace(at, name.size() + 1, address);
        const std::string file = entry.path().filename().string();
        server->Serve("/" + file, std::move(body));
        game.remembered[name + "/" + file] = address + "/" + file;
    }
    game.remembered[name] = address;
    game.held.push_back(std::move(server));
}

}  // namespace

VerbList ShortcutVerbs() {
    using enum Verb::Kind;
    return {
        {"call", "[OBJECT:]TYPE.OPERATION [ARGUMENT]", Call, Shortcut},
        {"set", "[OBJECT:]TYPE.FIELD VALUE", Set, Shortcut},
        {"place", "OBJECT (X Y Z | OBJECT) [YAW]", Place, Shortcut},
        {"spawn", "PREFAB [(X Y Z | OBJECT) [YAW]]", Spawn, Shortcut},
        {"stage", "FILE.yaml", Stage, Shortcut},
        {"serve", "NAME FOLDER", Serve, Shortcut},
    };
}

}  // namespace tiptoe::playtest
