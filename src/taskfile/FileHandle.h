#pragma once

namespace taskfile {

// Owns an open file descriptor and closes it when it dies.
class TFileHandle {
 public:
  TFileHandle() = default;
  explicit TFileHandle(int descriptor) : FDescriptor(descriptor) {}
  TFileHandle(TFileHandle&& other) noexcept : FDescriptor(other.FDescriptor) { other.FDescriptor = -1; }
  TFileHandle& operator=(TFileHandle&& other) noexcept;
  ~TFileHandle();

  bool IsOpen() const { return FDescriptor >= 0; }
  int Descriptor() const { return FDescriptor; }
  // Closes now and reports whether the close succeeded (some file systems report write errors here).
  bool Close();

 private:
  int FDescriptor = -1;
};

}  // namespace taskfile
