#pragma once

namespace client {

// `DownLoadPause` and `Complete` are only the sub-asset downloader's.
enum class UpdaterState {
    None = 0,
    LocalChecking = 1,
    RemoteChecking = 2,
    LoadServerList = 3,
    LoadPatches = 4,
    ResReady = 5,
    DownLoading = 6,
    DownLoadPause = 7,
    DownEnded = 8,
    UnPacking = 9,
    UnPackEnded = 10,
    Complete = 11,
    Error = 12,
};

} // namespace client
