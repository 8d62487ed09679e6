// maliyet_kurallari
