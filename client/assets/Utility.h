#pragma once

#include "client/core/Client.h"
#include "engine/host/Device.h"

// Where bundles are on disk.
namespace client::Utility {

inline constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";

std::string GetPlatformForAssetBundles(Platform platform);
std::string PlatformName();
std::string PersistentDataPath();
// The installation's content folder, followed by "/".
std::string StreamingAsset();

// In persistent storage if the file is there, else in the installation.
std::string GetAssetBundleDiskPath(std::string_view assetBundleName);
// The same, as a "file://" address when it is in persistent storage and `sync` is false.
std::string GetAssetBundleLPDiskPath(std::string_view assetBundleName, bool sync);

// Moves the bundle's file in persistent storage, one that cannot be read, aside to NAME.damaged, so that the
// installation's is found in its place; logs the error. False when persistent storage has no such file.
bool SetAsideDownloaded(std::string_view assetBundleName);

// Empties the folder; the folder itself stays.
void DeleteDir(const std::filesystem::path& dir);

} // namespace client::Utility
