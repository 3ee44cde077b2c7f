#pragma once

#include <memory>
#include <vector>

namespace engine {

class RigidBody;

/// Bullet's dynamics for the enabled rigid bodies, among a copy of the obstacles. It costs nothing while there is no
/// debris. Private to the physics.
class DebrisWorld {
public:
    static DebrisWorld& Instance();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Advance(float seconds);

private:
    struct Solid;
    struct Dynamics;
    struct Piece {
        RigidBody* Body;
        /// Made at the first step, when the node has its place and scale.
        std::unique_ptr<Solid> Simulated;
    };

    DebrisWorld();

    void CopyObstacles();
    void Build(Piece& piece);
    void ReadFromNode(Piece& piece);
    void WriteToNode(Piece& piece);

    std::unique_ptr<Dynamics> _dynamics;
    std::vector<Piece> _pieces;
    std::vector<std::unique_ptr<Solid>> _obstacles;
    int _obstacleVersion = -1;
};

}  // namespace engine
