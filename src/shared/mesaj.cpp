// mesaj
