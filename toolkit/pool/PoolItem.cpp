/*
 * Forwards an item's spawning and return to the pool; the default hooks only switch its node on or
 * off.
 */
#include "toolkit/pool/PoolItem.h"

#include "toolkit/pool/Pool.h"

namespace toolkit {

PoolItem& PoolItem::Spawn() {
    return Pool::Instance().Spawn(*this);
}

void PoolItem::Unspawn() {
    if (Pool::HasInstance() && !IsDestroyed()) Pool::Instance().Unspawn(*this);
}

void PoolItem::OnSpawn() {
    GetNode().SetActive(true);
}
void PoolItem::OnUnspawn() {
    GetNode().SetActive(false);
}

}  // namespace toolkit
