/*
 * Passes the main window's settings between the registry store and their users. The overloads of
 * ReadSetting and WriteSetting let the type of the declared constant choose the store's integer or
 * Boolean call, so section, name and default come from that one constant. Reading hands the values
 * to the sink one by one, while writing gathers them into a single Update.
 */
#include "WindowSettings.h"

int32_t ReadSetting(const TRegIniFile& store, const TSetting<int32_t>& setting) {
  return store.ReadInteger(setting.Section, setting.Name, setting.Default);
}

bool ReadSetting(const TRegIniFile& store, const TSetting<bool>& setting) {
  return store.ReadBool(setting.Section, setting.Name, setting.Default);
}

void WriteSetting(TRegIniFile& store, const TSetting<int32_t>& setting, int32_t value) {
  store.WriteInteger(setting.Section, setting.Name, value);
}

void WriteSetting(TRegIniFile& store, const TSetting<bool>& setting, bool value) {
  store.WriteBool(setting.Section, setting.Name, value);
}

void ReadWindowSettings(const TRegIniFile& store, const TWindowSettingsSink& apply) {
  apply.Top(ReadSetting(store, kTopSetting));
  apply.Left(ReadSetting(store, kLeftSetting));
  apply.Width(ReadSetting(store, kWidthSetting));
  apply.Height(ReadSetting(store, kHeightSetting));
  apply.InitMax(ReadSetting(store, kInitMaxSetting));
  apply.VarCount(ReadSetting(store, kVarCountSetting));
  apply.LimitsCount(ReadSetting(store, kLimitsCountSetting));
  apply.Integer(ReadSetting(store, kIntegerSetting));
  apply.SearchTime(ReadSetting(store, kSearchTimeSetting));
}

void WriteWindowSettings(TRegIniFile& store, const TWindowSettings& settings) {
  // The calls inside must go to the store whose Update is running, for then they share its lock
  // and its one rewrite. Outside it, the nine writes would lock and rewrite the file one at a
  // time.
  store.Update([&] {
    WriteSetting(store, kTopSetting, settings.Top);
    WriteSetting(store, kLeftSetting, settings.Left);
    WriteSetting(store, kWidthSetting, settings.Width);
    WriteSetting(store, kHeightSetting, settings.Height);
    WriteSetting(store, kInitMaxSetting, settings.InitMax);
    WriteSetting(store, kVarCountSetting, settings.VarCount);
    WriteSetting(store, kLimitsCountSetting, settings.LimitsCount);
    WriteSetting(store, kIntegerSetting, settings.Integer);
    WriteSetting(store, kSearchTimeSetting, settings.SearchTime);
  });
}
