// Feeds libFuzzer's inputs to the three readers of outside data. Build the "fuzz" preset, then for example:
//
//     build/fuzz/bin/vorbex-fuzz --account -max_total_time=600 /tmp/corpus tools/fuzz/seeds/account
//
// The seeds of the account are a record as the game writes it and records that once broke its reading; the meta tests
// read each of them too.
#include <unistd.h>

#include "app/RegisterTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "tools/fuzz/ReadAccount.h"

using namespace engine;

namespace {

void ReadAccount(const std::string& record) {
    if (!fuzz::ReadAccount(record)) std::abort();
}

void LayOutText(const std::string& text) {
    static Label& label = []() -> Label& {
        Content::Define("fuzz/label", R"({"Label": {}})");
        return Instantiate(Content::Load<Label>("fuzz/label"));
    }();
    label.SetText(text);
    label.PlainText();
    label.PreferredSize(0);
    label.PreferredSize(1);
}

void ReadBundle(const std::string& bytes) {
    const std::filesystem::path file = Application::PersistentDataPath() / "bundle";
    WriteFile(file, bytes);
    if (AssetBundle* bundle = AssetBundle::LoadFromFile(file)) {
        for (const std::string& name : bundle->AssetNames()) bundle->Find<Object>(name);
        bundle->Unload();
    }
    Application::RunFrame(0);
}

void (*target)(const std::string&) = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view choice = *argc > 1 ? (*argv)[1] : "";
    target = choice == "--account"  ? ReadAccount
             : choice == "--text"   ? LayOutText
             : choice == "--bundle" ? ReadBundle
                                    : nullptr;
    if (!target) {
        fmt::print(stderr, "Name the reader first: --account, --text or --bundle.\n");
        std::exit(2);
    }
    app::RegisterTypes();
    Application::Start(
        {.DataFolder = std::filesystem::temp_directory_path() / fmt::format("vorbex-fuzz-{}", getpid())});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    target({bytes, size});
    return 0;
}
