#pragma once
#include <string_view>

namespace brimble {

// The hub clients' log lines that checks read. Those ending in a space are followed by a reason.
inline constexpr std::string_view kSignalRStarting = "starting connection async";
inline constexpr std::string_view kSignalRConnectionIsNull = "connection is null";
inline constexpr std::string_view kSignalRStarted = "SignalR: Connection started.";
inline constexpr std::string_view kSignalRFailed = "SignalR: Connection failed. Error: ";
inline constexpr std::string_view kSignalRClosed = "SignalR: Connection closed. error: ";
inline constexpr std::string_view kSignalRDisposing = "disposing signal";
inline constexpr std::string_view kSignalRDisposed = "SignalR: Disconnected and disposed.";
inline constexpr std::string_view kSignalRNoMainThread = "SignalR: Main thread context is null.";
inline constexpr std::string_view kHubNotConnected = "Connection not established";
inline constexpr std::string_view kHubSendFailed = "Error sending message: ";

}  // namespace brimble
