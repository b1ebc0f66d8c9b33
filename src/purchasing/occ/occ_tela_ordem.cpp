// The stored order the reversal is about, shown in the order's own fields: its
// number, type, contract, totals, customer, freight codes, payment and status.
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"

#include "core/text/dinheiro.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/occ/occ_detalhe_dados.h"

#include <QLabel>
#include <QLineEdit>

namespace arv::compras {

namespace {

void texto(QLabel *l, const db::Linha &r, QStringView coluna)
{
    l->setText(r.texto(coluna));
}

QString total(const db::Linha &r, QStringView coluna)
{
    const auto v = r.dinheiro(coluna);
    return v ? v->formatar() : QString();
}

qint32 codigo(const db::Linha &r, QStringView coluna)
{
    return r.nulo(coluna) ? 0 : static_cast<qint32>(r.inteiro(coluna));
}

} // namespace

// An order that is no longer live leaves the fields as they were.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC::mostrarOrdemGuardada(qint32 nrOcc)
{
    const std::optional<db::Linha> o = occ::lerOccDetalhe(nrOcc);
    if (!o)
        return;
    const db::Linha &l = *o;
    TXTOCC->setText(l.texto(u"OCC"));
    if (l.nulo(u"IDtOCC")) {
        LBLIDtOCC.clear();
        LBLTIPOOC->clear();
    } else {
        LBLIDtOCC = l.texto(u"IDtOCC");
        texto(LBLTIPOOC, l, u"TIPO_OC");
    }
    texto(LBLNR_CTRATO, l, u"NR_CTRATO");
    LBLvTotOC->setText(total(l, u"vTotOC"));
    LBLvTotVDA->setText(total(l, u"vTotVDA"));
    LBLvTotSERV->setText(total(l, u"vTotSERV"));
    LBLvTotORCA->setText(total(l, u"vTotORCA"));
    LBLvTotOUTROS->setText(total(l, u"vTotOUTROS"));

    // The order's customer.
    LBLTIPORAZAO->show();
    LBLRAZAOSOCIAL->setText(l.nulo(u"RAZAO_SOCIAL")            ? QString()
                            : l.texto(u"CADASTRO") == u"FILIAL" ? l.texto(u"NOME_FILIAL")
                                                                : l.texto(u"RAZAO_SOCIAL"));
    texto(LBLENDERECO, l, u"ENDERECO");
    texto(LBLNUMERO, l, u"NUMERO");
    texto(LBLCOMPLEMENTO, l, u"COMPLEMENTO");
    texto(LBLBAIRRO, l, u"BAIRRO");
    texto(LBLCIDADE, l, u"CIDADE");
    texto(LBLTELEFONE, l, u"TELEFONE");
    texto(LBLUFDESTINO, l, u"UF");
    texto(LBLEMAIL, l, u"EMAIL");
    texto(LBLddd, l, u"DDD");
    texto(LBLCEP, l, u"CEP");
    texto(LBLCLASSE, l, u"CLASSE");
    const QString classe = l.texto(u"CLASSE");
    if (l.nulo(u"CLASSE")) {
        LBLIERG->hide();
        LBLCNPJCPF->hide();
    } else if (classe == u"F" || classe == u"J") {
        const bool pessoa = classe == u"F";
        texto(LBLIERG, l, pessoa ? u"RG" : u"IE");
        texto(LBLCNPJCPF, l, pessoa ? u"CPF" : u"CNPJ");
        LBLIERG->show();
        LBLCNPJCPF->show();
    } else {
        // A class that names no document kind: the documents of the order shown
        // before would otherwise stand under this customer.
        LBLIERG->clear();
        LBLCNPJCPF->clear();
    }
    texto(LBLCONTATO_PRINCIPAL, l, u"CONTATO_PRINCIPAL");

    // The order's own freight codes.
    LBLModFrete = l.texto(u"MODFRETE");
    LBLcFRETE = l.texto(u"CFRETE");
    LBLcTP = l.texto(u"CTP");

    // The payment names come from the contract's terms; the operation's code is the order's.
    cadastros::EscolhaOperacao e;
    e.tOPFI = codigo(l, u"tOPFI");
    e.tipo = l.texto(u"TIPO_OPFI");
    e.fOPFI = codigo(l, u"fOPFI");
    e.forma = l.texto(u"FORMA_OPFI");
    e.OPFI = codigo(l, u"OPFI");
    e.operacao = l.nulo(u"OPFI") ? QString() : l.texto(u"OPERACAO_FINANCEIRA");
    OPFI->mostrar(e);
    LBLOPFI = l.texto(u"OPFI");
    LBLSTATUS_ARVENTIS->setText(l.nulo(u"SPS") ? QString() : l.texto(u"STATUS"));
}

} // namespace arv::compras
