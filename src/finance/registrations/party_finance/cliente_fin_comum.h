#pragma once

#include "core/db/resultado.h"
#include "finance/registrations/operations/catalogo_opfi.h"

#include <QComboBox>
#include <QString>

#include <optional>
#include <vector>

// What the files of the client's finance record share: its procedures in the error
// tags and the way its lists are filled and read by their keys.
namespace arv::cadastros::cliente_fin {

// Guard procedure numbers of the screen.
namespace proc {
inline constexpr int ATUALIZAR_STATUS_CLIENTE = 8;
inline constexpr int MOSTRAR_STATUS_CLIENTE = 13;
inline constexpr int GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATCOM = 22;
inline constexpr int GRAVAR_SIS_RS_CLIENTE_FINANCEIRO_FATSERV = 23;
inline constexpr int CMBPARCELA_SERV_Click = 31;
inline constexpr int CMBPARCELA_COM_Click = 32;
inline constexpr int CMBFAT_COM_Click = 33;
inline constexpr int CMBFAT_SERV_Click = 34;
inline constexpr int CMBFATURAMENTO_Click = 35;
inline constexpr int CMBTIPO_OPFI_COM_Click = 40;
inline constexpr int CMBFORMA_OPFI_COM_Click = 41;
inline constexpr int CMBPRAZO_OPFI_COM_Click = 42;
inline constexpr int CMBOPERACAO_FINANCEIRA_COM_Click = 43;
inline constexpr int MOSTRAR_FRACONTA_CORRENTE_COM = 44;
inline constexpr int CMBCTACORRENTE_COM_Click = 45;
inline constexpr int CMBFORMA_OPFI_SERV_Click = 47;
inline constexpr int CMBPRAZO_OPFI_SERV_Click = 48;
inline constexpr int CMBOPERACAO_FINANCEIRA_SERV_Click = 49;
inline constexpr int MOSTRAR_FRACONTA_CORRENTE_SERV = 50;
inline constexpr int CMBCTACORRENTE_SERV_Click = 51;
inline constexpr int LBLNOMECTA_CORRENTE_COM_Click = 52;
inline constexpr int LBLNOMECTA_CORRENTE_SERV_Click = 53;
inline constexpr int GRAVAR_SIS_RS_CLIENTE_FINANCEIRO = 54;
} // namespace proc

inline void encher(QComboBox *c, const std::vector<ItemCatalogo> &itens)
{
    c->clear();
    for (const ItemCatalogo &i : itens)
        c->addItem(i.nome, i.codigo);
    c->setCurrentIndex(-1);
}

// Chooses the stored key; a key the list lacks is shown all the same.
inline void mostrarItem(QComboBox *c, const db::Campo &codigo, const db::Campo &nome)
{
    if (!codigo) {
        c->setCurrentIndex(-1);
        return;
    }
    const qint32 k = codigo->toInt();
    int i = c->findData(k);
    if (i < 0) {
        c->addItem(nome.value_or(QString()), k);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

inline std::optional<qint32> chave(const QComboBox *c)
{
    if (c->currentIndex() < 0)
        return std::nullopt;
    return c->currentData().toInt();
}

} // namespace arv::cadastros::cliente_fin
