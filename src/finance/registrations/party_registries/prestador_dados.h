#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// The service provider's party type and register.
inline constexpr qint32 kTipoPrestador = 26;

// A provider as the screen writes it: codes as decimal text, empty for NULL;
// the masked boxes' texts as shown.
struct DadosPrestador {
    QString CRS, IDcRS, IDtRS;
    QString RAZAO_SOCIAL, FANTASIA, ETIQUETA;
    QString IDcep, NUMERO, COMPLEMENTO, CCE, COND;
    QString classe; // "PESSOA FISICA", "PESSOA JURIDICA" or "ESTRANGEIRO"
    QString CNPJ, CPF, IE, RG; // as typed; the class decides which are stored
    QString indIEDest;
    QString TELEFONE, FAX, EMAIL, CONTATO_PRINCIPAL;
    QString cATCOM, cATUA;
    std::optional<QDate> DT_NIVER;
};

// The class letter stored: "F", "J" or "E" (the eighth letter of the class).
QString letraClasse(const QString &classe);
// Whether a class stores a company's identifiers (CNPJ and state registration).
bool classeJuridica(const QString &classe);
// The document that no other provider may hold: the CNPJ of a company, the CPF
// of a person; none for a foreigner, whose identifiers are not kept.
struct DocumentoPrestador {
    QString tipoPessoa; // as the duplicate check takes it
    QString numero;
};
std::optional<DocumentoPrestador> documentoDoPrestador(const DadosPrestador &d);

// The outcome of a save: written (with the provider's code), refused because
// another provider holds the document (with the message), the row was no
// longer live (another workstation deleted it), or the postal code chosen was
// deleted meanwhile (nothing written).
struct GravacaoPrestador {
    enum class Resultado { Gravado, Recusado, Perdido, CepAusente } resultado = Resultado::Gravado;
    qint64 crs = 0;
    QString mensagem;
};

// A new provider with its participant row (and, for a head office, CMZ its own
// code), in one transaction: the type's lock is taken, the document looked up
// (any row state) and nothing is written when another provider holds it. The
// dates are the session's; the time is the workstation's clock.
GravacaoPrestador inserirPrestador(db::Conexao &c, const DadosPrestador &d, qint32 cus, const QDate &dataSessao);
// Rewrites the live provider d.CRS. With conferirDocumento the document is
// looked up first (the provider's own row left out), under the type's lock.
GravacaoPrestador atualizarPrestador(db::Conexao &c, const DadosPrestador &d, bool conferirDocumento);

// The document check of the validation, outside a save: the message when
// another provider holds the document (the provider exceto left out).
QString documentoOcupado(const DocumentoPrestador &documento, std::optional<qint64> exceto);

// Whether another provider (any row state) holds the text in the column
// ("EMAIL", "ETIQUETA", "FANTASIA"); exceto leaves the provider being changed out.
bool textoOcupado(const QString &coluna, const QString &texto, std::optional<qint64> exceto);

// The provider's own columns as the display shows them, read from the live row.
struct PrestadorLido {
    db::Campo ETIQUETA, CLASSE, CNPJ, IE, CPF, RG, indIEDest;
    db::Campo cATUA, NOME_ATUACAO, cATCOM, NOME_ATIVIDADE;
    std::optional<QDate> DT_UCTO, DT_NIVER;
    db::Campo SPS;
};
std::optional<PrestadorLido> lerPrestador(qint64 crs);

// The live fields of work, and the live activities of one field, in name order.
struct ItemLista {
    QString nome;
    qint64 codigo = 0;
};
std::vector<ItemLista> atuacoes();
// The live register kinds offered to suppliers and service providers, in name order.
std::vector<ItemLista> tiposCadastro();
std::vector<ItemLista> atividades(qint64 cATUA);

// The condition one criterion of the provider search adds to the list statement
// (A the provider, C its postal code); empty for an empty value.
db::Consulta condicaoPrestador(const QString &criterio, const QString &valor);

} // namespace arv::cadastros
