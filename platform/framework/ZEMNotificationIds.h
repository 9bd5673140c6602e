#pragma once

// Notifications a designer frame sends its observers: whether the design-adviser commands apply.
namespace ZEMNotificationIds {
constexpr unsigned long InformPbt = 7001;
constexpr unsigned long ValidatePbt = 7002;
constexpr unsigned long ProposePbt = 7003;
}  // namespace ZEMNotificationIds
