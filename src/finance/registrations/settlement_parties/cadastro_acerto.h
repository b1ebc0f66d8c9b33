#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// Settlement register of the older account-settlement path (FIN_AF_CADACERTO)
// and the CAF link that CLIENTE, FORNECEDOR and SIS_FUNCIONARIO carry back to it.

// The settlement options and which party links each writes.
QStringList opcoesAcerto(); // "CLIENTE", "CLIENTE/FORNECEDOR", "CLIENTE/FUNCIONARIO", "FORNECEDOR", "FUNCIONARIO"
struct VinculosAcerto {
    bool cliente = false;
    bool fornecedor = false;
    bool funcionario = false;
};
VinculosAcerto vinculosDoAcerto(const QString &opcao, const QString &tipoCliente);

// TIPO_RS stored for a chosen kind: the supplier kinds give "FORNECEDOR", the
// client kinds "CLIENTE", any other kind itself.
QString tipoRsDoTipo(const QString &tipo);

struct EntradaAcerto {
    QString razaoSocial;
    std::optional<qint32> crs; // the register party's code
    QString tipo;              // ESPECIE_RS
    QDate data;                // session date
    VinculosAcerto vinculos;
    std::optional<qint32> cliente;
    std::optional<qint32> fornecedor;
    std::optional<qint32> funcionario;
    VinculosAcerto vivas; // the parties the option names: each must still be live
};

// Writes the register row and its party links in one transaction; the new code
// comes from the insert (one above the greatest code, never handed out twice).
// Returns the code; 0, with nothing written, when a party of `vivas` is no longer
// live (deleted since the lists were read), and `ausente` then tells which.
enum class ParteAcerto { Cliente, Fornecedor, Funcionario };
qint32 GRAVAR_FIN_AF_CADACERTO(const EntradaAcerto &entrada, std::optional<ParteAcerto> *ausente = nullptr);
qint32 GRAVAR_FIN_AF_CADACERTO(db::Conexao &c, const EntradaAcerto &entrada,
                               std::optional<ParteAcerto> *ausente = nullptr);

// Parties offered by the screen: code and name, in name order.
using Parte = std::pair<qint32, QString>;
std::vector<Parte> clientesAcerto();
// Suppliers of a kind: "PRODUTO" (TF_P), "SERVIÇO" (TF_S), any other kind TF_C.
std::vector<Parte> fornecedoresAcerto(const QString &tipo);
std::vector<Parte> funcionariosAcerto();

} // namespace arv::cadastros
