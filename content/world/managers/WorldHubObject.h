#pragma once
// The cafe world's hub object: VQGameManager with its seven sub-managers and the roots of what
// they create. Built once in the splash scene beside the service hub; it survives every load.
namespace cafe {
class VQGameManager;
}

namespace cafe::content {

VQGameManager* BuildWorldHubObject();

}  // namespace cafe::content
