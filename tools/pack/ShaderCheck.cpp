#include "tools/pack/ShaderCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/assets/Document.h"
#include "engine/core/Log.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/render/device/Programs.h"
#include "engine/render/materials/Material.h"

namespace pack {

using namespace engine;

namespace {

using Keywords = std::vector<std::string>;

/// Fewer keywords first, so that a fault is told under the fewest that show it.
struct FewestFirst {
    bool operator()(const Keywords& a, const Keywords& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};
using SetsOfKeywords = std::set<Keywords, FewestFirst>;

/// Every combination of a shader's code keywords is compiled, so they must stay few.
constexpr std::size_t MostCodeKeywords = 4;

struct Variants {
    const Shader* Source = nullptr;
    SetsOfKeywords KeywordSets;
};

/// What was defined where a complaint arose, when it was more than the plain program.
std::string DefinesOf(Keywords defines, ProgramFeatures features) {
    if (features.IsMesh) defines.emplace_back("MESH");
    if (features.Shadows) defines.emplace_back("SHADOWS");
    if (features.Cookie) defines.emplace_back("COOKIE");
    std::string text = defines.empty() ? "" : " (with " + fmt::format("{}", fmt::join(defines, ", "));
    if (features.DepthOnly) text += defines.empty() ? " (in the shadow map" : ", in the shadow map";
    return text.empty() ? text : text + ")";
}

/// A feature that the text never asks for gives the same program as one without it.
bool Matters(const Shader& shader, ProgramFeatures features) {
    const auto asks = [&](std::string_view name) { return shader.Source().find(name) != std::string::npos; };
    return (!features.Shadows || asks("SHADOWS")) && (!features.Cookie || asks("COOKIE"));
}

/// Each set as it is, and with every combination of the keywords that the code may add to it.
SetsOfKeywords WithCodeKeywords(const SetsOfKeywords& sets, const Keywords& codeKeywords) {
    SetsOfKeywords combined;
    for (const Keywords& keywords : sets) {
        for (unsigned combination = 0; combination < 1u << codeKeywords.size(); ++combination) {
            Keywords set = keywords;
            for (std::size_t i = 0; i < codeKeywords.size(); ++i) {
                if (combination & (1u << i)) set.push_back(codeKeywords[i]);
            }
            std::ranges::sort(set);
            set.erase(std::ranges::unique(set).begin(), set.end());
            combined.insert(std::move(set));
        }
    }
    return combined;
}

/// A shader whose file was told of already, or one that it includes, or that builds on one that was: compiling it
/// would only tell the same fault again, in other words.
bool WasFaulted(const Shader& shader) {
    const auto isFaulted = [](const std::string& id) {
        const Document* document = Document::Find(id);
        return document && (!document->Faults.empty() || document->Cause);
    };
    // Its own file first, as one that cannot be read has no includes to look at.
    return isFaulted(shader.ContentId()) || std::ranges::any_of(shader.Files(), isFaulted);
}

/// By id, so that complaints come in the same order each time. A shader that others include is a piece of theirs,
/// unless a material draws with it.
std::map<std::string, Variants> FindVariants() {
    std::map<std::string, Variants> variants;
    std::set<std::string> included;
    for (const Asset* asset : Document::LoadedAssets()) {
        const auto* material = dynamic_cast<const Material*>(asset);
        const Shader* shader = material ? material->GetShader() : dynamic_cast<const Shader*>(asset);
        if (!shader || WasFaulted(*shader)) continue;
        Variants& found = variants[shader->ContentId()];
        found.Source = shader;
        if (material) found.KeywordSets.insert(material->Keywords());
        included.insert(shader->Files().begin() + 1, shader->Files().end());
    }
    for (auto& [id, found] : variants) {
        if (!included.contains(id)) found.KeywordSets.insert(Keywords());
        if (found.Source->CodeKeywords().size() > MostCodeKeywords) {
            Log::Error(
                "content/{}.glsl: #pragma keywords names {} keywords, and at most {} can be compiled in every "
                "combination; turn the others into materials of their own",
                id, found.Source->CodeKeywords().size(), MostCodeKeywords);
            continue;
        }
        found.KeywordSets = WithCodeKeywords(found.KeywordSets, found.Source->CodeKeywords());
    }
    return variants;
}

}  // namespace

void CheckShaders(const std::vector<std::string>& only) {
    std::map<std::string, Variants> variants = FindVariants();
    if (!only.empty()) {
        std::erase_if(variants, [&](const auto& found) {
            return std::ranges::none_of(found.second.Source->Files(), [&](const std::string& id) {
                return std::ranges::find(only, id) != only.end();
            });
        });
    }
    std::optional<OffscreenDisplay> display;
    try {
        display.emplace();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("the shaders cannot be compiled: ") + error.what());
    }
    // A fault shows in every variant and every shader that includes its file, and often brings more complaints on
    // its line: the first error at each line of a file is told, once.
    std::set<std::string> told;
    for (const auto& [id, found] : variants) {
        for (const Keywords& keywords : found.KeywordSets) {
            for (const ProgramFeatures& features : AllProgramFeatures) {
                if (!Matters(*found.Source, features)) continue;
                const Program program(*found.Source, keywords, features);
                std::istringstream complaints(program.Complaints);
                for (std::string line; std::getline(complaints, line);) {
                    const std::size_t error = line.find("error: ");
                    if (error == std::string::npos || !told.insert(line.substr(0, error)).second) continue;
                    Log::Error("{}{}", line, DefinesOf(keywords, features));
                }
            }
        }
    }
}

}  // namespace pack
