// The partner's party: a client, supplier, carrier or accounting office picked
// by kind and name, a head office narrowed through the branch picker.
#include "finance/registrations/party_registries/cadastro_srs.h"

#include "core/db/configuracao.h"
#include "core/records/tipos_parte.h"
#include "core/ui/avisos.h"
#include "parties/sis_subfrmfilial.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace arv::cadastros {

namespace {

const QString kSemId = QStringLiteral("CLIENTE SEM ID");

} // namespace

bool CadastroSrs::tipoEscolhido() const
{
    const QString tipo = CMBTIPORAZAO->currentText();
    return !tipo.isEmpty() && tipo != kSemId;
}

void CadastroSrs::CMBTIPORAZAO_Click()
{
    // No kind, or a partner without a party: the names of an earlier kind stay
    // listed but cannot be chosen.
    CMBRAZAOSOCIAL->setEnabled(tipoEscolhido());
    if (!tipoEscolhido()) {
        // A partner without a party keeps no party type of a kind chosen before:
        // it would be stored, and shown again, as that kind's partner.
        if (CMBTIPORAZAO->currentText() == kSemId)
            LBLIDtRS.clear();
        return;
    }
    const QString tipo = CMBTIPORAZAO->currentText();
    // The live parties of the kind with their codes, branches left out: the
    // code picked is the party stored, whoever else bears its name.
    const db::ComAviso<std::vector<db::ItemParte>> partes = db::partesDoTipo(tipo, true);
    CMBRAZAOSOCIAL->clear();
    for (const db::ItemParte &p : partes.valor)
        CMBRAZAOSOCIAL->addItem(p.nome, p.CRS);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    ui::mostrarAviso(partes.aviso, this);
    // The type's number whatever its row state: a deleted type lists nothing
    // above, yet stays the type the partner keeps.
    LBLIDtRS = QString::number(
        db::OBTER_CODIGO(tipo, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
}

void CadastroSrs::CMBRAZAOSOCIAL_Click()
{
    const int i = CMBRAZAOSOCIAL->currentIndex();
    if (i < 0 || CMBRAZAOSOCIAL->currentText().isEmpty() || !tipoEscolhido()) {
        CMBRAZAOSOCIAL->setFocus();
        return;
    }
    // The party read again by its code: still live, and its class and head office.
    const std::optional<db::ParteLocalizada> p =
        db::parteDoCodigo(LBLIDtRS.toInt(), CMBRAZAOSOCIAL->itemData(i).toInt());
    const bool achada = p && p->IDcRS != u"4";
    if (achada) {
        LBLCRS = p->CRS;
        LBLIDtRS = p->IDtRS;
        LBLIDcRS = p->IDcRS;
        if (p->CMZ)
            LBLCMZ = *p->CMZ;
        LBLMATRIZ = p->RAZAO_SOCIAL;
        LBLRAZAOSOCIAL->setText(p->RAZAO_SOCIAL);
        LBLTIPORS->setText(CMBTIPORAZAO->currentText());
    }
    // A head office: the user may narrow it to one of its branches. A name no
    // longer found opens nothing: the class kept from a party given up has no
    // head office in hand, and the picker would offer every branch.
    if (achada && LBLIDcRS == u"3")
        partes::abrirSisSubfrmFilial(sessao(), *this, this);
    if (!LBLRAZAOSOCIAL->text().isEmpty())
        mostrarParteEscolhida();
}

void CadastroSrs::mostrarParteEscolhida()
{
    FRARAZAOSOCIAL->hide();
    FRAMOSTRARRS->show();
    BTCANCELAR->show();
    ajustarFonteRazao();
}

void CadastroSrs::ajustarFonteRazao()
{
    // Long names in smaller letters, so the whole name stays in view.
    const qsizetype n = LBLRAZAOSOCIAL->text().size();
    QFont f = LBLRAZAOSOCIAL->font();
    f.setPointSize(n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8);
    LBLRAZAOSOCIAL->setFont(f);
}

void CadastroSrs::LBLRAZAOSOCIAL_Click()
{
    // Only a new partner's party is picked again.
    if (LBLPROCESSO != ui::modo::INCLUIR)
        return;
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    LBLCRS.clear();
    LBLRAZAOSOCIAL->clear();
    CMBTIPORAZAO_Click();
}

// ---- the branch picker's hand-back -------------------------------------------------

QString CadastroSrs::tituloFilial() const
{
    return D.titulo;
}

partes::MatrizDoAbridor CadastroSrs::matrizEscolhida() const
{
    return {LBLCRS, LBLMATRIZ, LBLIDtRS};
}

void CadastroSrs::receberEscolhaFilial(const partes::EscolhaFilial &escolha)
{
    // "MATRIZ" and "MATRIZ + FILIAL" keep the head office; a branch becomes the party.
    if (escolha.tipo != partes::TipoEscolhaFilial::Filial || escolha.CRS.isEmpty())
        return;
    LBLCRS = escolha.CRS;
    LBLIDcRS = QStringLiteral("4");
    LBLRAZAOSOCIAL->setText(LBLMATRIZ + QStringLiteral(" - ") + escolha.nome);
}

void CadastroSrs::limparParteFilial()
{
    // The picker leaves a partner the head office it chose.
}

} // namespace arv::cadastros
