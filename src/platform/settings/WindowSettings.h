#pragma once
// The main window's settings: each one declared once with its section, value name and default, and read and
// written in one fixed order.

#include <cstdint>
#include <functional>

#include "RegIniFile.h"

// The program's key below HKEY_CURRENT_USER.
inline constexpr char kProgramKeyPath[] = "SOFTWARE\\Quarnel\\Lintabo";

template <class T>
struct TSetting {
  const char* Section;
  const char* Name;
  T Default;
};

inline constexpr TSetting<int32_t> kTopSetting{"Form", "Top", 100};
inline constexpr TSetting<int32_t> kLeftSetting{"Form", "Left", 100};
// The size of the window's inside, as last left in its normal state; 0 where none was stored.
inline constexpr TSetting<int32_t> kWidthSetting{"Form", "Width", 0};
inline constexpr TSetting<int32_t> kHeightSetting{"Form", "Height", 0};
inline constexpr TSetting<bool> kInitMaxSetting{"Form", "InitMax", false};
inline constexpr TSetting<int32_t> kVarCountSetting{"Sizes", "VarCount", 3};
inline constexpr TSetting<int32_t> kLimitsCountSetting{"Sizes", "LimitsCount", 3};
inline constexpr TSetting<bool> kIntegerSetting{"Task", "Integer", true};
// The seconds an integer search may take after its cuts.
inline constexpr TSetting<int32_t> kSearchTimeSetting{"Task", "SearchTime", 40};

int32_t ReadSetting(const TRegIniFile& store, const TSetting<int32_t>& setting);
bool ReadSetting(const TRegIniFile& store, const TSetting<bool>& setting);
void WriteSetting(TRegIniFile& store, const TSetting<int32_t>& setting, int32_t value);
void WriteSetting(TRegIniFile& store, const TSetting<bool>& setting, bool value);

// What the window writes at its close.
struct TWindowSettings {
  int32_t Top;
  int32_t Left;
  int32_t Width;
  int32_t Height;
  bool InitMax;
  int32_t VarCount;
  int32_t LimitsCount;
  bool Integer;
  int32_t SearchTime;
};

// What the window does with each setting as soon as it is read. Every member must be set.
struct TWindowSettingsSink {
  std::function<void(int32_t)> Top;
  std::function<void(int32_t)> Left;
  std::function<void(int32_t)> Width;
  std::function<void(int32_t)> Height;
  std::function<void(bool)> InitMax;
  std::function<void(int32_t)> VarCount;
  std::function<void(int32_t)> LimitsCount;
  std::function<void(bool)> Integer;
  std::function<void(int32_t)> SearchTime;
};

// Reads Top, Left, Width, Height, InitMax, VarCount, LimitsCount, Integer and SearchTime in this order,
// handing each to its member of apply before the next is read. A failing read throws ERegistryException: the
// settings before it have been applied, the ones after it are neither read nor applied.
void ReadWindowSettings(const TRegIniFile& store, const TWindowSettingsSink& apply);

// Writes the settings in the same order, in one read-modify-write of the file; a failing write throws
// ERegistryException and the settings after it are not written, while the ones before it stay stored.
void WriteWindowSettings(TRegIniFile& store, const TWindowSettings& settings);
