#pragma once

#include <memory>

namespace fc {

/// Base of whatever the renderer keeps on the GPU for an asset.
struct GpuObject {
    virtual ~GpuObject() = default;
    int context = 0; ///< Which GL context made it; see gl::CurrentContext.
};

/// Whether an asset may let its CPU copy go once uploaded (a texture's pixels, a sealed mesh's vertices). Only a
/// program that draws in a single GL context may allow it, as the game and farecrest-drive do, for an asset that let go
/// cannot be uploaded to a second context. Off by default, so that tests which open several windows keep every copy.
void AllowReleasingCpuCopies(bool allowed);
bool CpuCopiesReleasable();

/// An asset's slot for its GPU object. It stays empty until the asset is drawn, so assets need no GL context.
/// A copied asset gets an empty slot of its own.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        stale = true;
        return *this;
    }

    /// The object for that context; a new one leaves the slot stale.
    template <class T>
    T& Get(int context) const {
        if (!object || object->context != context) {
            object = std::make_unique<T>();
            object->context = context;
            stale = true;
        }
        return static_cast<T&>(*object);
    }

    mutable std::unique_ptr<GpuObject> object;
    mutable bool stale = true;
};

} // namespace fc
