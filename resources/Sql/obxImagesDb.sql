PRAGMA foreign_keys=ON;
BEGIN TRANSACTION;
CREATE TABLE IF NOT EXISTS imageExtensions (
    pk_extensionId INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    extensionName TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS imageFilters (
    pk_filterId INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    filterName TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS devices (
    pk_deviceId INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    deviceName TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS categories (
    pk_categoryId INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    categoryName TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS images (
    pk_imageId INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    imageName TEXT NOT NULL,
    imageDisplayName TEXT NOT NULL,
    imageDirectory TEXT NOT NULL,
    imagePath TEXT NOT NULL,
    imageBinary BLOB NOT NULL,
    fk_imageExtensionId INTEGER NOT NULL,
    imageWidth INTEGER NOT NULL,
    imageHeight INTEGER NOT NULL,
    imagePixelDepth INTEGER NOT NULL,
    checksum TEXT NOT NULL,
    FOREIGN KEY (fk_imageExtensionId) REFERENCES imageExtensions (pk_extensionId)
        ON UPDATE CASCADE ON DELETE RESTRICT
);
CREATE TABLE IF NOT EXISTS devices_Images (
    fk_imageId INTEGER NOT NULL,
    fk_deviceId INTEGER NOT NULL,
    PRIMARY KEY (fk_imageId, fk_deviceId),
    FOREIGN KEY (fk_imageId) REFERENCES images (pk_imageId)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (fk_deviceId) REFERENCES devices (pk_deviceId)
        ON UPDATE CASCADE ON DELETE RESTRICT
);
CREATE TABLE IF NOT EXISTS imageFilters_Images (
    fk_imageId INTEGER NOT NULL,
    fk_imageFilterId INTEGER NOT NULL,
    PRIMARY KEY (fk_imageId, fk_imageFilterId),
    FOREIGN KEY (fk_imageId) REFERENCES images (pk_imageId)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (fk_imageFilterId) REFERENCES imageFilters (pk_filterId)
        ON UPDATE CASCADE ON DELETE RESTRICT
);
CREATE TABLE IF NOT EXISTS categories_Images (
    fk_imageId INTEGER NOT NULL,
    fk_categoryId INTEGER NOT NULL,
    PRIMARY KEY (fk_imageId, fk_categoryId),
    FOREIGN KEY (fk_imageId) REFERENCES images (pk_imageId)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (fk_categoryId) REFERENCES categories (pk_categoryId)
        ON UPDATE CASCADE ON DELETE RESTRICT
);
CREATE TABLE IF NOT EXISTS xolm0xSorter (
    fk_categoryId INTEGER NOT NULL,
    position INTEGER NOT NULL,
    fk_imageId INTEGER NOT NULL,
    PRIMARY KEY (fk_categoryId, position, fk_imageId),
    FOREIGN KEY (fk_categoryId) REFERENCES categories (pk_categoryId)
        ON UPDATE CASCADE ON DELETE RESTRICT,
    FOREIGN KEY (fk_imageId) REFERENCES images (pk_imageId)
        ON UPDATE CASCADE ON DELETE CASCADE
);
COMMIT;
