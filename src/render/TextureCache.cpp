/*
 * Maps each CPU texture's address to its GPU handle and to the version and sampling last sent.
 * Acquire either creates the entry or lets Refresh send what differs; Sweep and the destructor
 * release handles. The map holds weak pointers, so it never keeps a texture alive.
 */
#include "render/TextureCache.h"

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries) _gpu.Destroy(entry.handle);
}

uint32_t TextureCache::Acquire(const std::shared_ptr<Texture>& texture) {
    if (!texture) return 0;
    auto it = _entries.find(texture.get());
    if (it != _entries.end() && it->second.texture.expired()) {
        // The address was reused by a new texture after the old one died: start over.
        _gpu.Destroy(it->second.handle);
        _entries.erase(it);
        it = _entries.end();
    }
    if (it == _entries.end()) {
        Entry entry;
        entry.texture = texture;
        entry.handle = _gpu.Create(*texture);
        entry.version = texture->Version();
        entry.wrap = texture->wrapMode;
        entry.filter = texture->filterMode;
        _gpu.SetSampling(entry.handle, entry.wrap, entry.filter);
        texture->MarkUploaded();
        return _entries.emplace(texture.get(), entry).first->second.handle;
    }
    Refresh(it->second, *texture);
    return it->second.handle;
}

void TextureCache::Refresh(Entry& entry, Texture& texture) {
    if (entry.wrap != texture.wrapMode || entry.filter != texture.filterMode) {
        entry.wrap = texture.wrapMode;
        entry.filter = texture.filterMode;
        _gpu.SetSampling(entry.handle, entry.wrap, entry.filter);
    }
    // Sampling is compared before this return because wrap and filter are plain settings, checked
    // separately from the version.
    if (texture.Version() == entry.version) return;
    Texture::RowRange rows = texture.ChangedRows();
    // With no changed rows the upload is skipped, yet the version is still recorded, so the next
    // call returns early.
    if (!rows.Empty()) _gpu.UploadRows(entry.handle, texture, rows.begin, rows.end);
    entry.version = texture.Version();
    texture.MarkUploaded();
}

void TextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired()) {
            _gpu.Destroy(it->second.handle);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}
