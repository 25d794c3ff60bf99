#include "FileErrors.h"

#include <filesystem>
#include <new>

#include "LpModel.h"
#include "TaskFileError.h"

const std::exception& CaughtFileError() {
  // `throw;` throws the same object again, so the reference stays valid while the caller's handler runs.
  try {
    throw;
  } catch (const taskfile::TTaskFileError& error) {
    return error;
  } catch (const formats::TFormatError& error) {
    return error;
  } catch (const std::filesystem::filesystem_error& error) {
    return error;
  } catch (const std::bad_alloc& error) {
    return error;
  }
}
