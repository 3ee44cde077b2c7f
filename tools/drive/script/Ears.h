#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace drive {

/// Hears what the game plays, through the loopback output, and keeps it for a WAV file.
class Ears {
public:
    /// Throws a `Failure` when sound cannot be rendered.
    explicit Ears(std::filesystem::path file);

    /// Takes in one frame's worth. Throws a `Failure` when it clips.
    void Hear(double seconds);
    /// Whether anything was audible in the last half second.
    bool HearsSound() const;
    void Save() const;

private:
    std::filesystem::path _file;
    /// Left and right in turn.
    std::vector<std::int16_t> _samples;
    double _seconds = 0;
};

}  // namespace drive
