// Placeholder translation unit for libraries with no sources yet.
