#pragma once

namespace irrklang {

// Base of the sound layer's shared objects: counts the holders of an object, and the last
// holder to let go destroys it. A new object has one holder, its creator.
class IReferenceCounted {
  public:
    IReferenceCounted() = default;
    IReferenceCounted(const IReferenceCounted&) = delete;
    IReferenceCounted& operator=(const IReferenceCounted&) = delete;

    // Adds a holder.
    void grab();
    // Removes a holder; at zero the object deletes itself and true is returned.
    bool drop();
    // The number of holders left.
    int getReferenceCount() const { return referenceCount; }

  protected:
    // Only drop() deletes: holders never delete the object themselves.
    virtual ~IReferenceCounted();

  private:
    int referenceCount = 1;
};

} // namespace irrklang
