#include "engine/assets/Content.h"

#include <algorithm>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/types/Types.h"

namespace engine {

namespace {

class MemorySource : public ContentSource {
public:
    bool Has(std::string_view id) const override { return Files.contains(id); }
    std::vector<std::string> Ids() const override {
        std::vector<std::string> ids;
        for (const auto& [id, file] : Files) ids.push_back(id);
        return ids;
    }
    Value ReadText(const std::string& id) const override { return Value::Parse(Files.at(id).Json); }
    std::optional<std::string> ReadData(const std::string& id) const override {
        const std::string& data = Files.at(id).Data;
        return data.empty() ? std::nullopt : std::optional(data);
    }

    struct File {
        std::string Json, Data;
    };
    std::map<std::string, File, std::less<>> Files;
};

struct Library {
    MemorySource Memory;
    std::unique_ptr<Archive> Resources;
    /// The first that has a file wins.
    std::vector<ContentSource*> Sources{&Memory};
    std::map<std::string, Document, std::less<>> Documents;
    /// The files that some file names and no source has, each with its one fault.
    std::map<std::string, Document, std::less<>> Missing;
    std::vector<std::string> SceneIds;

    std::string Damage;
    bool IsInstalled = false;

    int LoadDepth = 0;
    /// Above 0 while files load, and their faults wait to be told until they all have, with what they follow from.
    int Batch = 0;
    /// The files with faults that wait, in the order in which each had its first.
    std::vector<Document*> Untold;
    /// The files being read or built, innermost last: the last is the one that asks for the next.
    std::vector<Document*> Loading;
    /// What waits until files that refer to one another have all been read.
    std::vector<std::function<void()>> AfterLoad, Validations;
};

Library& library = *new Library;

void NoteDamage(const Archive::Damaged& damage) {
    Content::EndGame(damage.ForThePlayer());
}

/// The file that an id or a second name stands for, whether it is there or not: one that is not there is named as a
/// file of the type asked for would be, which imports its own kind of file or else is written in JSON.
std::string FileOf(std::string id, std::string_view type) {
    for (const ContentSource* source : library.Sources) {
        if (std::string alias = source->FindAlias(id); !alias.empty()) id = std::move(alias);
    }
    for (const ContentSource* source : library.Sources) {
        if (source->Has(id)) return Document::FileOf(id, source->ExtensionOf(id));
    }
    const TypeInfo* info = Types::Find(type);
    return Document::FileOf(id, info && !info->FileExtension.empty() ? info->FileExtension : ".json");
}

/// Packed files were read and checked when they were packed, so in the installed game one that does not parse or
/// validate has been damaged since. While content is being made, its author's message is what helps.
const Archive* InstalledArchive(const ContentSource& source) {
    return library.IsInstalled ? dynamic_cast<const Archive*>(&source) : nullptr;
}

/// A file that says nothing but what names it serves as nothing.
bool HoldsNothing(const Value& text) {
    for (const auto& [name, member] : text.AsObject()) {
        if (name != "name" && name != "resource" && name != "scene" && name != "abstract") return false;
    }
    return true;
}

void ReadRecordBase(Document& document, const TypeInfo& record, Reader& reader) {
    const std::unique_ptr<void, void (*)(void*)> instance(record.Create(), record.Destroy);
    Value fields = document.Text;
    for (const char* own : {"name", "resource", "abstract"}) fields.Erase(own);
    reader.ReadFields(instance.get(), record, fields);
}

void RunEach(const std::vector<std::function<void()>>& steps) {
    for (const auto& step : steps) step();
}

template <class Step>
std::function<void()> Reporting(Document& document, const Reader& reader, Step step) {
    return [&document, reader = Reader(reader), step]() mutable {
        // It asks for files on behalf of the document, as its building did.
        library.Loading.push_back(&document);
        try {
            step(reader);
        } catch (const std::exception& error) {
            reader.Error(error.what());
        }
        library.Loading.pop_back();
    };
}

Document* Lookup(std::string_view id) {
    if (const auto found = library.Documents.find(id); found != library.Documents.end()) return &found->second;
    const auto missing = library.Missing.find(id);
    return missing == library.Missing.end() ? nullptr : &missing->second;
}

void TellFaults();

/// Whether the file's faults are told, or wait to be. A missing file's wait for a fault that follows from it.
bool IsRaised(const Document& document) {
    return !document.Faults.empty() &&
           (document.Faults.front().IsTold || std::ranges::count(library.Untold, &document) > 0);
}

void Raise(Document& document) {
    if (std::ranges::find(library.Untold, &document) == library.Untold.end()) library.Untold.push_back(&document);
    if (library.Batch == 0) TellFaults();
}

/// The file and every file that it uses, however far, by id.
std::set<std::string, std::less<>> Reach(const Document& document) {
    std::set<std::string, std::less<>> reached{document.Id};
    for (std::vector<const Document*> next{&document}; !next.empty();) {
        const Document* at = next.back();
        next.pop_back();
        for (const std::string& id : at->Uses) {
            const Document* used = Lookup(id);
            if (used && reached.insert(id).second) next.push_back(used);
        }
    }
    return reached;
}

/// A file with faults of its own that this one uses, however far, and that does not use this one in turn: what this
/// one says may follow from it. The farthest such file, so that all is counted where it starts.
Document* FaultUpstream(const Document& document) {
    const auto upstreamOf = [](const Document& from) -> Document* {
        for (const std::string& id : Reach(from)) {
            Document* used = Lookup(id);
            if (used != &from && IsRaised(*used) && !Reach(*used).contains(from.Id)) return used;
        }
        return nullptr;
    };
    Document* cause = upstreamOf(document);
    for (Document* next = cause; next; next = upstreamOf(*next)) cause = next;
    return cause;
}

void Tell(const Document& document, const Document::Fault& fault) {
    if (const Archive* archive = document.Source ? InstalledArchive(*document.Source) : nullptr) {
        // Its bytes are as packed, or it would not have been read: what was packed does not fit this program.
        NoteDamage(archive->Damage(document.Id + ".json does not fit this version of the game"));
    } else {
        Log::Error("{}: {}{}{}", document.File(), fault.Place, fault.Place.empty() ? "" : ": ", fault.Problem);
    }
}

/// Tells the faults that wait. Those of a file that uses a faulty one are counted among that one's heirs instead.
void TellFaults() {
    // They count as waiting until all are judged.
    const std::vector<Document*> untold = library.Untold;
    for (Document* document : untold) {
        Document* cause = FaultUpstream(*document);
        if (!cause) continue;
        std::set<std::string>& heirs = cause->Faults.front().Heirs;
        for (Document::Fault& fault : document->Faults) {
            if (!fault.IsTold) heirs.merge(fault.Heirs);
        }
        heirs.insert(document->Id);
        std::erase_if(document->Faults, [](const Document::Fault& fault) { return !fault.IsTold; });
        if (!document->Cause) document->Cause = cause;
    }
    library.Untold.clear();
    for (Document* document : untold) {
        for (Document::Fault& fault : document->Faults) {
            if (!std::exchange(fault.IsTold, true)) Tell(*document, fault);
        }
    }
}

/// The file, read and merged with its bases once.
Document* ReadDocument(std::string_view id) {
    if (const auto found = library.Documents.find(id); found != library.Documents.end()) return &found->second;
    for (ContentSource* source : library.Sources) {
        if (const std::string alias = source->FindAlias(id); !alias.empty()) return ReadDocument(alias);
        if (!source->Has(id)) continue;

        Document& document = library.Documents[std::string(id)];
        document.Id = id;
        document.Source = source;
        document.IsMerging = true;
        const Document* asker = library.Loading.empty() ? nullptr : library.Loading.back();
        library.Loading.push_back(&document);
        std::string failure;
        try {
            document.Text = Value::Object(MergeBases(source->ReadText(document.Id), &document.Bases).AsObject());
        } catch (const Archive::Damaged& damage) {
            // What a file says is needed to know what it is, so the game cannot tell whether it could go without.
            NoteDamage(damage);
            document.IsBuilt = true;
        } catch (const std::exception& error) {
            failure = error.what();
            document.IsBuilt = true;
        }
        library.Loading.pop_back();
        document.IsMerging = false;
        if (!failure.empty()) {
            document.Complain("", failure);
        } else if (document.Text.IsObject() && HoldsNothing(document.Text) && source->NeedsValidation()) {
            const std::string need = asker ? ", and " + asker->File() + " needs it" : "";
            document.Complain("", "it holds nothing" + need + "; write what it is for");
            document.IsBuilt = true;
        }
        return &document;
    }
    return nullptr;
}

}  // namespace

Document* Document::Find(std::string_view id) {
    Document* found = ReadDocument(id);
    // Whatever fails in the file that asks may follow from one that cannot serve, however it is asked for.
    if (Document* asker = library.Loading.empty() ? nullptr : library.Loading.back();
        asker && found && asker != found) {
        asker->Uses.insert(found->Id);
        if (!asker->Cause) asker->Cause = found->Cause ? found->Cause : found->IsUsable() ? nullptr : found;
    }
    return found;
}

Document* Document::Need(std::string_view id, std::string_view type, std::string_view place) {
    if (Document* found = Find(id)) return found;
    Document* asker = library.Loading.empty() ? nullptr : library.Loading.back();
    if (!asker || !asker->Source || !asker->Source->NeedsValidation()) return nullptr;
    const auto [entry, isNew] = library.Missing.try_emplace(std::string(id));
    Document& missing = entry->second;
    if (isNew) {
        missing.Id = id;
        missing.Ending = std::filesystem::path(engine::FileOf(missing.Id, type)).extension();
        // Told with the first fault that follows from it in a file that names it, unless that one is inherited.
        missing.Faults.push_back(
            {"", fmt::format("it is missing, and {} names it{}{}; write it, or name another file{}", asker->File(),
                             place.empty() ? "" : " at ", place, Suggest(missing.Id, Content::List()))});
    }
    asker->Uses.insert(missing.Id);
    if (!asker->Cause) asker->Cause = &missing;
    return nullptr;
}

std::vector<const Document*> Document::Missing() {
    std::vector<const Document*> missing;
    for (const auto& [id, document] : library.Missing) {
        if (IsRaised(document)) missing.push_back(&document);
    }
    return missing;
}

std::vector<Asset*> Document::LoadedAssets() {
    std::vector<Asset*> assets;
    for (const auto& [id, document] : library.Documents) {
        if (document.IsAbstract()) continue;
        for (const std::unique_ptr<Asset>& asset : document.Assets) assets.push_back(asset.get());
    }
    return assets;
}

std::string Document::Name() const {
    return Text.Get("name").IsString() ? Text.Get("name").AsString() : Id.substr(Id.rfind('/') + 1);
}

bool Document::IsUsable() const {
    return IsMerging || (Text.IsObject() && !HoldsNothing(Text));
}

Object* Document::Follow(const std::string& id, std::string_view type, std::string_view place) const {
    const Document* other = Need(id, type, place);
    if (!other) throw ValueError("there is no file \"" + id + "\"" + Suggest(id, Content::List()));
    if (other->IsAbstract() && !IsAbstract())
        throw ValueError("\"" + id + "\" is abstract; name a file that extends it");
    if (const std::string bundle = other->Source->BundleOf(id); !bundle.empty() && bundle != Source->BundleOf(Id)) {
        throw ValueError("\"" + id + "\" lies in the bundle " + bundle + ", which may not be loaded; move it out");
    }
    return Content::FindObject(id);
}

Asset& Document::AddAsset(const TypeInfo& type, const Value& text, Reader& reader, bool isRoot) {
    std::unique_ptr<Object> object(type.AsObject(type.Create()));
    if (!dynamic_cast<Asset*>(object.get())) throw ValueError(type.Name + " is no asset; put it on a node instead");
    Asset& asset = *Assets.emplace_back(static_cast<Asset*>(object.release()));
    asset.SetName(text.Get("name").IsString() ? text.Get("name").AsString() : Name());

    Value fields = text;
    fields.Erase("name");
    if (isRoot) {
        Root = asset;
        asset._document = this;
        fields.Erase("resource");
        fields.Erase("abstract");
    }
    const int complaints = reader.Complaints();
    reader.ReadFields(dynamic_cast<void*>(&asset), type, fields);
    if (IsAbstract()) return asset;

    library.AfterLoad.push_back(Reporting(*this, reader, [&asset](Reader&) { asset.OnLoaded(); }));
    // As with a component, the rules are judged only on fields that were all read.
    if (Source->NeedsValidation() && reader.Complaints() == complaints) {
        library.Validations.push_back(Reporting(*this, reader, [&asset](Reader& place) { asset.Validate(place); }));
    }
    return asset;
}

void Document::ValidateLater(const Component& component, const Reader& reader) {
    if (!Source->NeedsValidation()) return;
    library.Validations.push_back(Reporting(*this, reader, [&component](Reader& place) { component.Validate(place); }));
}

void Document::Complain(const std::string& place, std::string_view problem) {
    // The base's place ends this one where a node or member starts: "Placed/a 2,5.Stats" holds the base's "Stats".
    const auto holds = [&](const Fault& fault) {
        if (fault.Problem != problem || !place.ends_with(fault.Place)) return false;
        const std::size_t start = place.size() - fault.Place.size();
        return fault.Place.empty() || start == 0 || place[start - 1] == '.' || place[start - 1] == '/';
    };
    std::vector<std::string> next(Bases.begin(), Bases.end());
    for (std::set<std::string> seen; !next.empty();) {
        const std::string id = std::move(next.back());
        next.pop_back();
        if (!seen.insert(id).second) continue;
        Document& base = *Find(id);
        if (const auto fault = std::ranges::find_if(base.Faults, holds); fault != base.Faults.end()) {
            fault->Heirs.insert(Id);
            return;
        }
        next.insert(next.end(), base.Bases.begin(), base.Bases.end());
    }
    // A file that cannot serve, or is missing, is told once, in itself, however many files need it.
    if (Cause && Cause != this && !Cause->Faults.empty()) {
        Cause->Faults.front().Heirs.insert(Id);
        if (!IsRaised(*Cause)) Raise(*Cause);
        return;
    }
    Faults.push_back({place, std::string(problem)});
    Raise(*this);
}

void Document::BuildBases(const std::set<std::string>& bases) const {
    if (!Source->NeedsValidation()) return;
    for (const std::string& id : bases) Content::FindObject(id);
}

std::string Asset::ContentId() const {
    return _document ? _document->Id : "";
}

std::string Asset::Data() const {
    std::optional<std::string> stored;
    try {
        if (_document) stored = _document->Source->ReadData(_document->Id);
    } catch (const Archive::Damaged& damage) {
        if (!IsOptional()) NoteDamage(damage);
        throw;
    }
    return stored ? std::move(*stored) : Bake();
}

void Content::Open(const std::filesystem::path& folder, bool isInstalled) {
    try {
        library.Resources = std::make_unique<Archive>(folder / "resources.zip");
        // The game starts with scene 0, which only this archive can hold.
        if (library.Resources->SceneIds().empty()) throw library.Resources->Damage("it holds no scene to start with");
    } catch (const Archive::Damaged& damage) {
        library.Resources.reset();
        throw std::runtime_error(damage.ForThePlayer());
    }
    library.IsInstalled = isInstalled;
    library.SceneIds = library.Resources->SceneIds();
    Mount(*library.Resources);
}

void Content::Close() {
    AssetBundle::UnloadAll();
    while (library.Sources.size() > 1) Unmount(*library.Sources.back());
    Unmount(library.Memory);
    Lifecycle::EndFrame();
    library.Memory.Files.clear();
    library.Sources = {&library.Memory};
    library.Resources.reset();
    library.Damage.clear();
    library.IsInstalled = false;
    Log::SetConsoleQuiet(false);
}

void Content::Mount(ContentSource& source) {
    library.Sources.push_back(&source);
}

void Content::Unmount(ContentSource& source) {
    std::erase(library.Sources, &source);
    for (auto& [id, document] : library.Documents) {
        Node* root = document.Source == &source ? dynamic_cast<Node*>(document.Root.Get()) : nullptr;
        if (root) root->DestroyNow();
    }
    // What was missing may be found in the sources that are left.
    for (auto& [id, document] : library.Documents) {
        if (document.Cause && (document.Cause->Source == &source || !document.Cause->Source)) document.Cause = nullptr;
    }
    std::erase_if(library.Documents, [&](const auto& entry) { return entry.second.Source == &source; });
    library.Missing.clear();
}

void Content::Forget(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const auto found = library.Documents.find(id);
        if (found == library.Documents.end()) continue;
        if (Node* root = dynamic_cast<Node*>(found->second.Root.Get())) root->DestroyNow();
        for (auto& [other, document] : library.Documents) {
            if (document.Cause == &found->second) document.Cause = nullptr;
        }
        library.Documents.erase(found);
    }
    // A missing file is forgotten with the last file that named it, or when it is among them.
    std::set<std::string, std::less<>> named;
    for (const auto& [id, document] : library.Documents) named.insert(document.Uses.begin(), document.Uses.end());
    for (auto missing = library.Missing.begin(); missing != library.Missing.end();) {
        const bool isForgotten = !named.contains(missing->first) || std::ranges::count(ids, missing->first) > 0;
        if (!isForgotten) {
            ++missing;
            continue;
        }
        for (auto& [other, document] : library.Documents) {
            if (document.Cause == &missing->second) document.Cause = nullptr;
        }
        missing = library.Missing.erase(missing);
    }
    Lifecycle::EndFrame();
}

Object* Content::FindObject(std::string_view id) {
    Document* document = Document::Find(id);
    if (!document) return nullptr;
    if (!std::exchange(document->IsBuilt, true)) Build(*document);
    return document->Root;
}

void Content::Build(Document& document) {
    ++library.Batch;
    ++library.LoadDepth;
    library.Loading.push_back(&document);
    document.BuildBases(document.Bases);
    Reader reader(document, "", nullptr);
    try {
        if (!document.Text.Find("type")) {
            TemplateBuilder::Build(document);
        } else if (const TypeInfo* record = Types::Find(document.Text.Get("type").AsString());
                   record && !record->AsObject && record->Create && document.IsAbstract()) {
            // The base of a plain record is nothing by itself, but what it says is read here, so that a fault in it
            // is told in this file and not in each that extends it. Its rules are judged where it is extended.
            ReadRecordBase(document, *record, reader);
        } else if (const TypeInfo* type = reader.ReadType(document.Text, TypeOf<Asset>())) {
            document.AddAsset(*type, document.Text, reader, true);
        }
    } catch (const std::exception& error) {
        reader.Error(error.what());
    }
    library.Loading.pop_back();
    if (--library.LoadDepth == 0) {
        // Taken first, because these steps may load more files.
        const auto validations = std::exchange(library.Validations, {});
        RunEach(std::exchange(library.AfterLoad, {}));
        RunEach(validations);
    }
    if (--library.Batch == 0) TellFaults();
}

std::vector<std::string> Content::List(std::string_view prefix) {
    std::set<std::string> ids;
    for (const ContentSource* source : library.Sources) {
        for (std::string& id : source->Ids()) {
            if (id.starts_with(prefix)) ids.insert(std::move(id));
        }
    }
    return {ids.begin(), ids.end()};
}

const Value* Content::Text(std::string_view id) {
    const Document* document = Document::Find(id);
    return document ? &document->Text : nullptr;
}

void Content::Define(std::string id, std::string_view json, std::string data) {
    if (library.Documents.contains(id)) throw std::logic_error("\"" + id + "\" is loaded already");
    library.Missing.erase(id);
    library.Memory.Files[id] = {std::string(json), std::move(data)};
    if (json.find("\"scene\"") == json.npos) return;
    if (const Value scene = Value::Parse(json).Get("scene"); scene.IsInteger()) {
        library.SceneIds.resize(std::max<std::size_t>(library.SceneIds.size(), scene.AsInt() + 1));
        library.SceneIds[scene.AsInt()] = std::move(id);
    }
}

void Content::AddShorthand(std::string name, Shorthand expand) {
    TemplateBuilder::Shorthands()[std::move(name)] = expand;
}

const std::string& Content::Damage() {
    return library.Damage;
}

const std::vector<std::string>& Content::SceneIds() {
    return library.SceneIds;
}

void Content::EndGame(std::string line) {
    // The first is the one that the player is told of.
    if (!library.Damage.empty()) return;
    library.Damage = std::move(line);
    // What fails from now on follows from it. The packer, which opens no installed content, tells every fault.
    if (library.Resources) Log::SetConsoleQuiet(true);
}

Object& Content::Load(std::string_view id, const TypeInfo& type) {
    Object* object = FindObject(id);
    if (const Node* node = dynamic_cast<Node*>(object)) {
        for (Component* component : node->Components()) {
            if (Types::Of(typeid(*component)).IsA(type)) return *component;
        }
    } else if (object && Types::Of(typeid(*object)).IsA(type)) {
        return *object;
    }
    ThrowMissing(id, type.Name);
}

void Content::ThrowMissing(std::string_view id, std::string_view type) {
    // What the game loads by name (a project setting, a service, a pass) it cannot go without, and asks for again and
    // again: so a file that is missing or holds the wrong thing ends the game, told once with the file, in every build.
    const Document* document = Document::Find(id);
    std::string line =
        document ? fmt::format("{} holds no {}, which the game cannot go without", document->File(), type)
                 : fmt::format("{} is missing, and the game cannot go without it", FileOf(std::string(id), type));
    EndGame(line);
    throw std::runtime_error(line);
}

}  // namespace engine
